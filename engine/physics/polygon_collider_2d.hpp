#pragma once

#include <vector>

#include "engine/physics/collider_2d.hpp"

namespace engine {

// One closed outline through `points` (shifted by `offset`), in the object's
// local space. Concave outlines are allowed; fewer than three points make a
// line or a dot, and no points make a collider that nothing ever meets.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void BuildWorldShape(WorldShape2D& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
