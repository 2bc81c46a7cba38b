#pragma once

#include "engine/math/vector3.hpp"

namespace engine {

// Rotations. Euler angles are degrees applied about z first, then x, then y
// (q = y * x * z), so a 2D game that only turns about z reads back the angle it
// set. Euler results are normalised into [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // The orientation whose +z points along `forward` and whose +y is as near
    // `up` as that allows. A zero forward gives the identity; a forward along
    // `up` (or a zero up) turns +z onto it by the shortest arc.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two orientations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Shortest-arc interpolation; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend, the short way round; t is clamped to [0, 1]. Cheaper
    // than Slerp and off its constant speed by a little between the ends; unit
    // inputs come back unchanged at 0 and 1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Normalize(const Quaternion& q);

    Vector3 eulerAngles() const;

    // Composition: (a * b) applies b first, then a.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const;
    constexpr bool operator==(const Quaternion& o) const = default;

    // Same orientation (q and -q are equal rotations).
    static bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);
};

}  // namespace engine
