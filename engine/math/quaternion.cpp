/*
 * Builds, blends and reads back rotations held as quaternions. Makers turn degrees into half-angle
 * sines and cosines, while blends mix the four components and restore unit length where needed.
 * Angle, Approximately and eulerAngles normalize their input first; turning a vector does not, so
 * it needs a unit quaternion. A zero axis or a zero quaternion falls back to the identity.
 */
#include "engine/math/quaternion.hpp"

#include <cmath>

namespace engine {
namespace {

// Maps -90 to 270 and 725 to 5.
float normalizeDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // fmod of a value just below 0 can round up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

// The shortest arc from +z onto a unit direction.
Quaternion FromForward(const Vector3& to) {
    // Near -z both the cross product and 1 + z vanish, leaving nothing to normalize, so a
    // perpendicular axis is given outright.
    if (to.z < -0.99999f) return {0, 1, 0, 0};  // half a turn about y
    const Vector3 axis = Vector3::Cross(Vector3::forward(), to);
    // The cross product is sin(a) times the axis and 1 + z is 1 + cos(a); scaled to unit length
    // they give the half angle without trigonometry.
    return Quaternion::Normalize({axis.x, axis.y, axis.z, 1.0f + to.z});
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    auto about = [](float deg, float ax, float ay, float az) {
        float h = deg * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return Quaternion(ax * s, ay * s, az * s, std::cos(h));
    };
    return about(yDeg, 0, 1, 0) * about(xDeg, 1, 0, 0) * about(zDeg, 0, 0, 1);
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    float h = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    const Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) return FromForward(f);
    const Vector3 u = Vector3::Cross(f, r);
    // The rotation whose matrix has the columns r, u, f.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch first solves for a component known to be large, with s four times it, so the
    // other three are not divided by something near zero. A half turn about y has trace -1 and w =
    // 0, and takes the u.y branch.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n <= 0.0f) return identity();
    // Dividing the conjugate by the squared length inverts non-unit input too: (0, 0, 0, 2) gives
    // w = 2 / 4 = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float n = std::sqrt(Dot(q, q));
    if (n <= 1e-12f) return identity();
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(Dot(Normalize(a), Normalize(b)));
    // The dot product is the cosine of half the angle, hence the doubling. Rounding can push it
    // past 1, where acos gives NaN.
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    t = Mathf::Clamp01(t);
    // Negating b keeps its rotation but brings it to a's side, so the blend takes the shorter arc.
    const float sign = Dot(a, bIn) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    const Quaternion blend{a.x * wa + bIn.x * wb, a.y * wa + bIn.y * wb, a.z * wa + bIn.z * wb,
                           a.w * wa + bIn.w * wb};
    // Already unit (always so at the ends for unit inputs): dividing by a norm
    // a rounding away from 1 would only move the last bits.
    return std::fabs(Dot(blend, blend) - 1.0f) <= 1e-6f ? blend : Normalize(blend);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    if (cosTheta > 0.9995f) {
        // Nearly parallel: linear blend avoids dividing by a vanishing sine.
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(cosTheta);
        float s = std::sin(theta);
        // With theta at 45 degrees and t = 0.5 both weights are 0.3827 / 0.7071 = 0.541.
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// Gives q * v * inverse(q) with two cross products. For a quarter turn about z and v = (1, 0, 0),
// t is (0, 1.414, 0) and the sum is (0, 1, 0).
Vector3 Quaternion::operator*(const Vector3& v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    // Rotation matrix entries needed for the y * x * z order.
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all on y.
        float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ex = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        // m00 and -m20 hold the cosine and sine of y - z here, or of y + z when x is -90, so
        // Euler(90, 50, 20) reads back as (90, 30, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {normalizeDegrees(ex * Mathf::Rad2Deg), normalizeDegrees(ey * Mathf::Rad2Deg),
            normalizeDegrees(ez * Mathf::Rad2Deg)};
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b, float tolerance) {
    // The dot product is the cosine of half the angle between them, so the default tolerance
    // accepts about half a degree.
    return std::fabs(Dot(Normalize(a), Normalize(b))) >= 1.0f - tolerance;
}

}  // namespace engine
