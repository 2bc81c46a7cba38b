#pragma once

// World-space geometry of a collider at one moment: a closed polygon (boxes are
// polygons too) or a disc. Colliders rebuild it from their transform whenever
// they are asked, so it is never stale; everything here is pure geometry.
// Boundaries count as inside: a point on an edge is contained, and shapes that
// only touch overlap.

#include <optional>
#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

struct Bounds2D {
    Vector2 min;
    Vector2 max;
    bool empty = true;

    bool Overlaps(const Bounds2D& o) const {
        return !empty && !o.empty && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
};

struct WorldShape2D {
    enum class Kind { Polygon, Circle };

    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;  // Polygon: the outline in order, either winding
    Vector2 center;               // Circle
    float radius = 0.0f;          // Circle
    Bounds2D bounds;

    static WorldShape2D Polygon(std::vector<Vector2> points);
    static WorldShape2D Circle(Vector2 center, float radius);
};

bool ShapeContains(const WorldShape2D& shape, Vector2 point);
bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b);
// Distance along the unit direction at which the ray first meets the shape,
// within maxDistance; 0 when the origin is inside.
std::optional<float> RayDistance(const WorldShape2D& shape, Vector2 origin, Vector2 unitDirection,
                                 float maxDistance);

// Area and second moment of area about `origin` (uniform density 1), for a
// body's rotational inertia.
struct AreaMoment2D {
    float area = 0.0f;
    float moment = 0.0f;
};
AreaMoment2D ShapeAreaMoment(const WorldShape2D& shape, Vector2 origin);

}  // namespace engine
