#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/internal/tween_driver.hpp"
#include "engine/tween/tween_options.hpp"

namespace engine::detail {

// Rotation to Euler angles (Fast: each angle the short way round, or by an
// offset when relative) or to an orientation (Shortest: along the arc).
class RotateDriver final : public TweenDriver {
public:
    RotateDriver(Ref<GameObject> object, bool local, const Vector3& euler, RotateMode mode);
    RotateDriver(Ref<GameObject> object, bool local, const Quaternion& to);

    void Begin() override;
    void Apply(double t, int cycles) override;
    bool SetRelative(bool relative) override;

private:
    Quaternion Read() const;
    void Write(const Quaternion& q) const;

    Ref<GameObject> object_;
    bool local_;
    RotateMode mode_;
    bool relative_ = false;
    Vector3 toEuler_;
    Vector3 startEuler_;
    Vector3 endEuler_;
    Quaternion startRotation_;
    Quaternion endRotation_;
};

// A relative move that adds its change to whatever else moves the object, so
// several of them (and plain moves) blend instead of overwriting each other.
class BlendMoveDriver final : public TweenDriver {
public:
    BlendMoveDriver(Ref<GameObject> object, bool local, const Vector3& by);

    void Begin() override { applied_ = Vector3::zero(); }
    void Apply(double t, int cycles) override;
    bool SetRelative(bool) override { return true; }

private:
    Ref<GameObject> object_;
    bool local_;
    Vector3 by_;
    Vector3 applied_;
};

struct ShakeSettings {
    Vector3 strength{1, 1, 1};
    int vibrato = 10;          // shakes per second
    float randomness = 90.0f;  // degrees of spread around the reverse of the last direction
    bool snapping = false;     // whole units (positions) or whole degrees (rotations)
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
};

// A shake of the local position or rotation through random points drawn from
// engine::Random when the shake starts; the last point is the start value
// itself, so a shake always ends exactly where it began.
class ShakeDriver final : public TweenDriver {
public:
    enum class Kind { Position, Rotation };

    ShakeDriver(Ref<GameObject> object, Kind kind, const ShakeSettings& settings, double duration);

    void Begin() override;
    void Apply(double t, int cycles) override;

private:
    void DrawPoints();

    Ref<GameObject> object_;
    Kind kind_;
    ShakeSettings settings_;
    double duration_;
    Vector3 startPosition_;
    Quaternion startRotation_;
    std::vector<Vector3> points_;  // offsets, first and last zero
};

}  // namespace engine::detail
