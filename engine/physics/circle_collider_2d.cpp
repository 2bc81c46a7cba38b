/*
 * Stores the radius and builds the world disc. Absolute scale factors keep a mirrored object's
 * radius positive: 0.5 under scale (-3, 2) gives 1.5.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    SettingsChanged();
}

void CircleCollider2D::BuildWorldShape(WorldShape2D& out) const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector2 c = offset();
    out.SetCircle(Vector2(t.TransformPoint(Vector3(c.x, c.y, 0.0f))),
                  radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
