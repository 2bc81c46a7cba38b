/*
 * Stores a box's size and turns it into four world corners, each put through the object's
 * transform on its own.
 */
#include "engine/physics/box_collider_2d.hpp"

#include "engine/core/transform.hpp"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    SettingsChanged();
}

void BoxCollider2D::BuildWorldShape(WorldShape2D& out) const {
    const Transform& t = transform();
    const Vector2 c = offset();
    const Vector2 h = size_ * 0.5f;
    auto corner = [&](float sx, float sy) {
        return Vector2(t.TransformPoint(Vector3(c.x + sx * h.x, c.y + sy * h.y, 0.0f)));
    };
    out.points.resize(4);
    // Counter-clockwise in local space; a scale that mirrors one axis reverses the order.
    out.points[0] = corner(-1, -1);
    out.points[1] = corner(1, -1);
    out.points[2] = corner(1, 1);
    out.points[3] = corner(-1, 1);
    out.SetPolygon();
}

}  // namespace engine
