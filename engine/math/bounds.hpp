#pragma once

#include <algorithm>

#include "engine/math/vector3.hpp"

namespace engine {

// An axis-aligned box by its centre and half-sizes, as renderers report their
// extent in world or local space.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box so that it holds the point.
    void Encapsulate(const Vector3& p) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    constexpr bool operator==(const Bounds& o) const = default;
};

}  // namespace engine
