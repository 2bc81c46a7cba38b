#pragma once

// The round brush dragged from one point to another covers a capsule: every
// point within `radius` of the segment. A capsule is convex, so each
// horizontal line meets it in one interval; the brush fills a mask row by row
// from these intervals, which keeps a stamp's cost at the capsule's area.

#include <optional>

namespace engine::detail {

struct Segment2d {
    double ax, ay, bx, by;
};

struct Span {
    double lo, hi;
};

// The x interval of the capsule on the horizontal line at `y`, or none when
// the line misses it. A zero-length segment gives the disc at its point.
std::optional<Span> CapsuleRowSpan(const Segment2d& segment, double radius, double y);

}  // namespace engine::detail
