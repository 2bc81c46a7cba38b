#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

// An axis-aligned rectangle by its lower-left corner and size (pixels for
// sprites and the screen, canvas units for UI). Edges count as inside, so two
// touching rectangles both claim a point on the shared edge.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    constexpr bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
