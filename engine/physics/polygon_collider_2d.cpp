#include "engine/physics/polygon_collider_2d.hpp"

#include "engine/core/transform.hpp"

namespace engine {

WorldShape2D PolygonCollider2D::worldShape() const {
    const Transform& t = transform();
    const Vector2 c = offset();
    std::vector<Vector2> world;
    world.reserve(points_.size());
    for (const Vector2& p : points_)
        world.emplace_back(t.TransformPoint(Vector3(c.x + p.x, c.y + p.y, 0.0f)));
    return WorldShape2D::Polygon(std::move(world));
}

}  // namespace engine
