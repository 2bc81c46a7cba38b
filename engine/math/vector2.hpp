/*
 * A pair of floats with value arithmetic for points, offsets and extents in the plane. The plain
 * operators return new values and the compound forms assign those results, so the two agree.
 * Lengths and angles come from the dot and cross products. Conversions to and from Vector3 are
 * explicit, so z is not dropped or filled in unnoticed.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Dropping z is the usual way a 2D game reads a world point.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    constexpr explicit operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact, component by component; Approximately is the one for computed values.
    constexpr bool operator==(const Vector2& o) const = default;

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // A length at or below the cutoff gives an exact zero, which callers can test for, and a
        // zero vector never reaches the division.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return a + (b - a) * t;
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Signed angle in degrees from a to b, counter-clockwise positive.
    static float SignedAngle(const Vector2& a, const Vector2& b) {
        // Cross over dot is the tangent of the angle, so neither vector needs unit length: (2, 0)
        // to (0, 3) gives atan2(6, 0), which is 90 degrees.
        return std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) * Mathf::Rad2Deg;
    }
    static bool Approximately(const Vector2& a, const Vector2& b, float tolerance = 1e-4f) {
        // Compares squared lengths to spare the square root; a negative tolerance acts as its
        // absolute value.
        return (a - b).sqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

}  // namespace engine
