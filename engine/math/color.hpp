/*
 * A plain RGBA value type whose operations return new colours and clamp nothing.
 */
#pragma once

#include "engine/math/mathf.hpp"

namespace engine {

// Linear RGBA with components in [0, 1] by convention (not enforced: tweens may
// overshoot with elastic eases).
struct Color {
    // A default colour is opaque white, not transparent black.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Exact comparison per component, so nearly equal colours differ.
    constexpr bool operator==(const Color& o) const = default;

    // t may leave [0, 1]: going from 0 to 1 with t = 1.5 gives 1.5. Alpha is blended like the
    // other channels, without premultiplying.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

}  // namespace engine
