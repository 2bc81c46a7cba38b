#include "engine/physics/box_collider_2d.hpp"

#include "engine/core/transform.hpp"

namespace engine {

WorldShape2D BoxCollider2D::worldShape() const {
    const Transform& t = transform();
    const Vector2 c = offset();
    const Vector2 h = size_ * 0.5f;
    auto corner = [&](float sx, float sy) {
        return Vector2(t.TransformPoint(Vector3(c.x + sx * h.x, c.y + sy * h.y, 0.0f)));
    };
    return WorldShape2D::Polygon({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

}  // namespace engine
