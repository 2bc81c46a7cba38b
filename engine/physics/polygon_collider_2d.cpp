/*
 * Holds a local outline and turns it into a world-space polygon, with the offset added before the
 * transform so that it rotates and scales too.
 */
#include "engine/physics/polygon_collider_2d.hpp"

#include "engine/core/transform.hpp"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    SettingsChanged();
}

void PolygonCollider2D::BuildWorldShape(WorldShape2D& out) const {
    const Transform& t = transform();
    const Vector2 c = offset();
    out.points.resize(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i)
        out.points[i] = Vector2(t.TransformPoint(Vector3(c.x + points_[i].x, c.y + points_[i].y, 0.0f)));
    // Must follow the writes, because it computes the bounds from them.
    out.SetPolygon();
}

}  // namespace engine
