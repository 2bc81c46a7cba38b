#pragma once

// World-space geometry of a collider at one moment: a closed polygon (boxes are
// polygons too) or a disc; everything here is pure geometry. Boundaries count as
// inside: a point on an edge (within kEdgeTolerance) is contained, and shapes
// that only touch overlap.

#include <optional>
#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

// Transforms are float, so a point set exactly on a rotated edge lands a
// rounding step to either side of it; this much off the outline still counts.
inline constexpr float kEdgeTolerance = 1e-5f;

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

    // In place, keeping the outline's storage, so a cached shape is rebuilt
    // without allocating: SetPolygon takes the outline already written to points.
    void SetPolygon();
    void SetCircle(Vector2 center, float radius);
};

// Whether the point is close enough to the shape's bounds that it may be inside:
// the cheap test before ShapeContains.
inline bool NearBounds(const WorldShape2D& shape, Vector2 p) {
    const Bounds2D& b = shape.bounds;
    return !b.empty && b.min.x - kEdgeTolerance <= p.x && p.x <= b.max.x + kEdgeTolerance &&
           b.min.y - kEdgeTolerance <= p.y && p.y <= b.max.y + kEdgeTolerance;
}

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
