#include "engine/scratch/internal/capsule_span.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

// Segments shorter than this are taken as a point: the side strip's bounds
// would be divided by a vanishing direction.
constexpr double kPointLength = 1e-6;

struct Accumulator {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void Add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
};

void AddDisc(Accumulator& acc, double cx, double cy, double radius, double y) {
    const double dy = y - cy;
    const double h2 = radius * radius - dy * dy;
    if (h2 < 0.0) return;
    const double h = std::sqrt(h2);
    acc.Add(cx - h, cx + h);
}

// x with a * x + b within [lo, hi], narrowing [from, to]; false when empty.
bool Narrow(double a, double b, double lo, double hi, double& from, double& to) {
    if (a == 0.0) return b >= lo && b <= hi;
    double x0 = (lo - b) / a, x1 = (hi - b) / a;
    if (x0 > x1) std::swap(x0, x1);
    from = std::max(from, x0);
    to = std::min(to, x1);
    return from <= to;
}

}  // namespace

std::optional<Span> CapsuleRowSpan(const Segment2d& s, double radius, double y) {
    Accumulator acc;
    AddDisc(acc, s.ax, s.ay, radius, y);
    AddDisc(acc, s.bx, s.by, radius, y);

    const double dx = s.bx - s.ax, dy = s.by - s.ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > kPointLength) {
        // The strip beside the segment: the projection falls on the segment and
        // the distance across it is at most the radius. Both are linear in x.
        const double ry = y - s.ay;
        double from = -std::numeric_limits<double>::infinity();
        double to = std::numeric_limits<double>::infinity();
        if (Narrow(dx, ry * dy - s.ax * dx, 0.0, length * length, from, to) &&
            Narrow(dy, -ry * dx - s.ax * dy, -radius * length, radius * length, from, to))
            acc.Add(from, to);
    }
    if (!(acc.lo <= acc.hi)) return std::nullopt;
    return Span{acc.lo, acc.hi};
}

}  // namespace engine::detail
