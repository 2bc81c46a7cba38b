/*
 * Builds world-space polygons and discs and answers containment, overlap, ray and area questions
 * about them. The two setters fill the kind, its geometry and the bounds together, and
 * ShapesOverlap reads the bounds first, so changing points by hand calls for SetPolygon again. The
 * exact tests branch on the kind and share a few helpers: distance to a segment, even-odd
 * containment and the turn of three points.
 */
#include "engine/physics/internal/shape_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace engine {
namespace {

// Positive when b lies counter-clockwise of a (y up), zero when they are parallel: (1,0) and (0,1)
// give 1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A zero-length segment keeps t at 0 instead of dividing by zero, which lets a one-point
    // outline work as a dot.
    float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return (a + ab * t - p).sqrMagnitude();
}

bool OnOutline(const std::vector<Vector2>& pts, Vector2 p) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i)
        if (SqrDistanceToSegment(p, pts[i], pts[(i + 1) % n]) <= kEdgeTolerance * kEdgeTolerance) return true;
    return false;
}

// Even-odd rule, so concave outlines work as drawn; the outline itself counts,
// tested only when the rule says outside since most hits are well inside.
bool PolygonContains(const std::vector<Vector2>& pts, Vector2 p) {
    if (pts.empty()) return false;
    bool inside = false;
    const std::size_t n = pts.size();
    if (n >= 3)
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2& a = pts[i];
            const Vector2& b = pts[j];
            // An end level with p counts as not above it, so an outline passing through a shared
            // vertex is crossed once, and a horizontal edge never reaches the division.
            if ((a.y > p.y) != (b.y > p.y)) {
                float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
                // Only crossings to the right of p count. For the square (0,0) to (2,2), p = (1,1)
                // has one and is inside; p = (-1,1) has two and is outside.
                if (p.x < x) inside = !inside;
            }
        }
    return inside || OnOutline(pts, p);
}

int Orientation(Vector2 a, Vector2 b, Vector2 c) {
    float v = Cross(b - a, c - a);
    if (std::fabs(v) <= kEdgeTolerance * kEdgeTolerance) return 0;
    return v > 0.0f ? 1 : -1;
}

// Checks only the box around a and b, so it means "on the segment" just for a p already found
// collinear, as in SegmentsIntersect.
bool OnSegment(Vector2 a, Vector2 b, Vector2 p) {
    return std::min(a.x, b.x) - kEdgeTolerance <= p.x && p.x <= std::max(a.x, b.x) + kEdgeTolerance &&
           std::min(a.y, b.y) - kEdgeTolerance <= p.y && p.y <= std::max(a.y, b.y) + kEdgeTolerance;
}

bool SegmentsIntersect(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    int o1 = Orientation(p1, p2, q1), o2 = Orientation(p1, p2, q2);
    int o3 = Orientation(q1, q2, p1), o4 = Orientation(q1, q2, p2);
    // Each segment's ends turn differently seen from the other, so they cross or touch. Segments
    // on one line give all zeros and need the range checks below.
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, p2, q2)) ||
           (o3 == 0 && OnSegment(q1, q2, p1)) || (o4 == 0 && OnSegment(q1, q2, p2));
}

bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.empty() || b.empty()) return false;
    // One inside the other, or crossing outlines; together this covers concave shapes.
    if (PolygonContains(b, a.front()) || PolygonContains(a, b.front())) return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (SegmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return false;
}

// The containment test comes first because a small disc deep inside a large polygon is farther
// than its radius from every edge.
bool CirclePolygonOverlap(const WorldShape2D& circle, const std::vector<Vector2>& pts) {
    if (pts.empty()) return false;
    if (PolygonContains(pts, circle.center)) return true;
    const float r2 = circle.radius * circle.radius;
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (SqrDistanceToSegment(circle.center, pts[i], pts[(i + 1) % pts.size()]) <= r2) return true;
    return false;
}

}  // namespace

WorldShape2D WorldShape2D::Polygon(std::vector<Vector2> points) {
    WorldShape2D s;
    s.points = std::move(points);
    s.SetPolygon();
    return s;
}

WorldShape2D WorldShape2D::Circle(Vector2 center, float radius) {
    WorldShape2D s;
    s.SetCircle(center, radius);
    return s;
}

void WorldShape2D::SetPolygon() {
    kind = Kind::Polygon;
    center = {};
    radius = 0.0f;
    bounds = {};
    if (points.empty()) return;
    // Starts from a real point: starting from zero would stretch the box of a far-off outline to
    // the world origin.
    bounds = {points.front(), points.front(), false};
    for (const Vector2& p : points) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
}

void WorldShape2D::SetCircle(Vector2 c, float r) {
    kind = Kind::Circle;
    points.clear();
    center = c;
    radius = std::fabs(r);
    bounds = {center - Vector2(radius, radius), center + Vector2(radius, radius), false};
}

bool ShapeContains(const WorldShape2D& shape, Vector2 point) {
    if (shape.kind == WorldShape2D::Kind::Circle) {
        float r = shape.radius + kEdgeTolerance;
        return (point - shape.center).sqrMagnitude() <= r * r;
    }
    return PolygonContains(shape.points, point);
}

bool ShapesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    // Also settles polygons without points, whose bounds stay empty and overlap nothing.
    if (!a.bounds.Overlaps(b.bounds)) return false;
    using Kind = WorldShape2D::Kind;
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).sqrMagnitude() <= r * r;
    }
    if (a.kind == Kind::Circle) return CirclePolygonOverlap(a, b.points);
    if (b.kind == Kind::Circle) return CirclePolygonOverlap(b, a.points);
    return PolygonsOverlap(a.points, b.points);
}

std::optional<float> RayDistance(const WorldShape2D& shape, Vector2 origin, Vector2 dir, float maxDistance) {
    if (ShapeContains(shape, origin)) return 0.0f;
    std::optional<float> best;
    if (shape.kind == WorldShape2D::Kind::Circle) {
        // Solves t*t + 2*b*t + c = 0 for the distance t; the missing factor on t*t is why dir must
        // have length 1.
        Vector2 m = origin - shape.center;
        float b = Vector2::Dot(m, dir);
        float c = m.sqrMagnitude() - shape.radius * shape.radius;
        float disc = b * b - c;
        // The origin is outside by now, so b > 0 means heading away, and a negative disc means the
        // line misses.
        if (b > 0.0f || disc < 0.0f) return std::nullopt;
        // The smaller root is the entry. From (-5,0) along (1,0) to a unit disc at zero: b = -5, c
        // = 24, disc = 1, distance 4.
        best = -b - std::sqrt(disc);
    } else {
        const auto& pts = shape.points;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Vector2 p = pts[i];
            Vector2 e = pts[(i + 1) % pts.size()] - p;
            float denom = Cross(dir, e);
            // A parallel edge is met through its neighbours' end points.
            if (std::fabs(denom) < 1e-12f) continue;
            // Solves origin + t * dir = p + s * e. s runs from 0 to 1 along the edge, widened by
            // the tolerance so that a ray through a corner does not slip between two edges.
            float t = Cross(p - origin, e) / denom;
            float s = Cross(p - origin, dir) / denom;
            if (t >= 0.0f && s >= -kEdgeTolerance && s <= 1.0f + kEdgeTolerance && (!best || t < *best))
                best = t;
        }
    }
    if (best && *best <= maxDistance) return best;
    return std::nullopt;
}

AreaMoment2D ShapeAreaMoment(const WorldShape2D& shape, Vector2 origin) {
    if (shape.kind == WorldShape2D::Kind::Circle) {
        float r2 = shape.radius * shape.radius;
        float area = Mathf::PI * r2;
        // The disc's moment about its own centre, moved to origin by the parallel axis theorem.
        return {area, area * (0.5f * r2 + (shape.center - origin).sqrMagnitude())};
    }
    const auto& pts = shape.points;
    float area = 0.0f, moment = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        Vector2 a = pts[i] - origin;
        Vector2 b = pts[(i + 1) % pts.size()] - origin;
        float c = Cross(a, b);
        area += 0.5f * c;
        // Sums signed triangles from origin to each edge; what lies outside the outline cancels,
        // so origin may be anywhere. A unit square about its own corner gives area 1 and moment
        // 2/3.
        moment += c * (Vector2::Dot(a, a) + Vector2::Dot(a, b) + Vector2::Dot(b, b)) / 12.0f;
    }
    // Clockwise outlines give negative sums; both signs flip together.
    return {std::fabs(area), std::fabs(moment)};
}

}  // namespace engine
