#pragma once

#include <type_traits>
#include <utility>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine::detail {

// What a tween changes. The timing (delay, loops, ease, callbacks) lives in the
// tween record; a driver only knows how to read its start value and place its
// target at an eased fraction of one cycle.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Called once, when the tween first leaves its delay.
    virtual void Begin() = 0;
    // `t` is the eased fraction of the cycle (it may overshoot [0, 1]);
    // `cycles` is the number of whole changes already added (Incremental loops).
    virtual void Apply(double t, int cycles) = 0;
    // Kinds that can take their end value as an offset from the start say so.
    virtual bool SetRelative(bool /*relative*/) { return false; }
};

// Values a tween can blend: float, Vector2, Vector3, Color.
template <class V>
concept TweenValue = std::is_same_v<V, float> || std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
    std::is_same_v<V, Color>;

inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(const Vector2& a, const Vector2& b) {
    return a + b;
}
inline Vector3 Add(const Vector3& a, const Vector3& b) {
    return a + b;
}
inline Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Sub(float a, float b) {
    return a - b;
}
inline Vector2 Sub(const Vector2& a, const Vector2& b) {
    return a - b;
}
inline Vector3 Sub(const Vector3& a, const Vector3& b) {
    return a - b;
}
inline Color Sub(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float Mul(float a, float s) {
    return a * s;
}
inline Vector2 Mul(const Vector2& a, float s) {
    return a * s;
}
inline Vector3 Mul(const Vector3& a, float s) {
    return a * s;
}
inline Color Mul(const Color& a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// The value at eased fraction `t` after `cycles` whole changes. The two ends of
// the first cycle are returned as given, so a tween lands exactly on its values.
template <TweenValue V>
V Interpolate(const V& start, const V& end, double t, int cycles) {
    if (cycles == 0) {
        if (t == 0.0) return start;
        if (t == 1.0) return end;
    }
    return Add(start, Mul(Sub(end, start), static_cast<float>(cycles + t)));
}

// A plain property of a target, read and written through an accessor:
//   struct Access { V Get() const; void Set(const V&) const; };
// "From" tweens jump to their start value when made and end at the value the
// target had then.
template <TweenValue V, class Access>
class PropertyDriver final : public TweenDriver {
public:
    PropertyDriver(Access access, const V& end) : access_(std::move(access)), end_(end) {}

    void From(const V& from) {
        end_ = access_.Get();
        start_ = from;
        fromSet_ = true;
        access_.Set(from);
    }

    void Begin() override {
        if (fromSet_) return;
        start_ = access_.Get();
        if (relative_) end_ = Add(start_, end_);
    }
    void Apply(double t, int cycles) override { access_.Set(Interpolate(start_, end_, t, cycles)); }
    bool SetRelative(bool relative) override {
        relative_ = relative && !fromSet_;
        return !fromSet_;
    }

private:
    Access access_;
    V start_{};
    V end_;
    bool relative_ = false;
    bool fromSet_ = false;
};

}  // namespace engine::detail
