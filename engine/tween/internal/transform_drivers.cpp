/*
 * Moves, turns and shakes a scene object at the eased fraction the tween record hands over. Begin
 * reads the start state, and Apply then computes the result from that state rather than from the
 * previous frame. The blended move is the exception: it keeps the offset it has already added and
 * writes the difference. The record calls Begin once, so loops and restarts reuse the same start
 * values and the same random shake points.
 */
#include "engine/tween/internal/transform_drivers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/random/random.hpp"

namespace engine::detail {
namespace {

// Difference per angle folded into [-180, 180]: a half turn keeps its sign.
float ShortWay(float from, float to) {
    // fmod keeps the sign of the difference and stays within one turn: 350 to 10 gives -340, which
    // folds to +20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// q turned `times` over (for incremental loops of an orientation change).
Quaternion Repeat(const Quaternion& q, int times) {
    Quaternion n = Quaternion::Normalize(q);
    // q and -q are the same rotation; a non-negative w picks the one that turns by at most 180
    // degrees.
    if (n.w < 0.0f) n = {-n.x, -n.y, -n.z, -n.w};
    // Rounding can leave w just above 1, where acos would return NaN.
    const float half = std::acos(std::clamp(n.w, -1.0f, 1.0f));
    const float s = std::sin(half);
    // A rotation this close to none has no usable axis, and the division below would blow up.
    if (s < 1e-6f) return Quaternion::identity();
    const Vector3 axis{n.x / s, n.y / s, n.z / s};
    // The angle is multiplied, not the quaternion, so 90 degrees three times over is a turn of
    // 270.
    return Quaternion::AngleAxis(2.0f * half * Mathf::Rad2Deg * static_cast<float>(times), axis);
}

}  // namespace

RotateDriver::RotateDriver(Ref<GameObject> object, bool local, const Vector3& euler, RotateMode mode)
    : object_(std::move(object)),
      local_(local),
      mode_(mode),
      toEuler_(euler),
      endRotation_(Quaternion::Euler(euler)) {}

RotateDriver::RotateDriver(Ref<GameObject> object, bool local, const Quaternion& to)
    : object_(std::move(object)),
      local_(local),
      mode_(RotateMode::Shortest),
      toEuler_(to.eulerAngles()),
      endRotation_(Quaternion::Normalize(to)) {}

Quaternion RotateDriver::Read() const {
    const Transform& t = object_->transform();
    return local_ ? t.localRotation() : t.rotation();
}

void RotateDriver::Write(const Quaternion& q) const {
    Transform& t = object_->transform();
    if (local_)
        t.SetLocalRotation(q);
    else
        t.SetRotation(q);
}

bool RotateDriver::SetRelative(bool relative) {
    // Takes effect in Begin, so it has to be set before the tween leaves its delay.
    relative_ = relative;
    return true;
}

void RotateDriver::Begin() {
    startRotation_ = Read();
    startEuler_ = startRotation_.eulerAngles();
    if (relative_) {
        // An offset in Euler angles may turn more than a full circle.
        mode_ = RotateMode::Fast;
        // The sum is not folded: a start of 30 with an offset of 720 ends at 750, two full turns.
        endEuler_ = startEuler_ + toEuler_;
    } else if (mode_ == RotateMode::Fast) {
        // The end is stored as start plus the short difference, so 350 to 10 runs up to 370 and
        // the interpolation never goes the long way back.
        endEuler_ =
            startEuler_ + Vector3(ShortWay(startEuler_.x, toEuler_.x), ShortWay(startEuler_.y, toEuler_.y),
                                  ShortWay(startEuler_.z, toEuler_.z));
    }
}

void RotateDriver::Apply(double t, int cycles) {
    if (mode_ == RotateMode::Fast) {
        // Write the rotation as it was read; a trip through Euler angles could come back slightly
        // different.
        if (cycles == 0 && t == 0.0) return Write(startRotation_);
        Write(Quaternion::Euler(Interpolate(startEuler_, endEuler_, t, cycles)));
        return;
    }
    if (cycles == 0 && t == 0.0) return Write(startRotation_);
    if (cycles == 0 && t == 1.0) return Write(endRotation_);
    // Unclamped, because eases such as OutBack pass 1 before they settle.
    Quaternion q = Quaternion::SlerpUnclamped(startRotation_, endRotation_, static_cast<float>(t));
    // The change from start to end is put on top once per finished cycle: with cycles 1 and t 0
    // this gives change * start, which is the end rotation, so the next cycle continues where the
    // last one stopped.
    if (cycles > 0) q = Repeat(endRotation_ * Quaternion::Inverse(startRotation_), cycles) * q;
    Write(q);
}

BlendMoveDriver::BlendMoveDriver(Ref<GameObject> object, bool local, const Vector3& by)
    : object_(std::move(object)), local_(local), by_(by) {}

// With a change of 10, going from t 0.3 to 0.5 adds 2 to wherever the object is now. Going back to
// t 0 takes this tween's own share out again and leaves other movement in place.
void BlendMoveDriver::Apply(double t, int cycles) {
    const Vector3 offset = Interpolate(Vector3::zero(), by_, t, cycles);
    Transform& tr = object_->transform();
    if (local_)
        tr.SetLocalPosition(tr.localPosition() + (offset - applied_));
    else
        tr.SetPosition(tr.position() + (offset - applied_));
    applied_ = offset;
}

ShakeDriver::ShakeDriver(Ref<GameObject> object, Kind kind, const ShakeSettings& settings, double duration)
    : object_(std::move(object)), kind_(kind), settings_(settings), duration_(duration) {}

void ShakeDriver::Begin() {
    const Transform& t = object_->transform();
    startPosition_ = t.localPosition();
    startRotation_ = t.localRotation();
    DrawPoints();
}

namespace {

// A random direction among the axes that shake (those with a strength).
Vector3 RandomDirection(const Vector3& mask) {
    // Vectors near zero are drawn again, since their direction is unreliable once normalized;
    // after eight tries the diagonal of the shaking axes serves instead.
    for (int attempt = 0; attempt < 8; ++attempt) {
        Vector3 v{Random::Range(-1.0f, 1.0f) * mask.x, Random::Range(-1.0f, 1.0f) * mask.y,
                  Random::Range(-1.0f, 1.0f) * mask.z};
        if (v.sqrMagnitude() > 1e-4f) return v.normalized();
    }
    return Vector3(mask.x, mask.y, mask.z).normalized();
}

}  // namespace

void ShakeDriver::DrawPoints() {
    const Vector3 mask{settings_.strength.x != 0.0f ? 1.0f : 0.0f, settings_.strength.y != 0.0f ? 1.0f : 0.0f,
                       settings_.strength.z != 0.0f ? 1.0f : 0.0f};
    // At least two segments, so there is a point between the fixed ends: vibrato 10 over 0.5 s
    // gives 5 segments and 6 points.
    const int segments = std::max(2, static_cast<int>(std::lround(settings_.vibrato * duration_)));
    points_.assign(static_cast<std::size_t>(segments) + 1, Vector3::zero());
    // Without strength on any axis there is no direction to normalize, and the points stay zero.
    if (mask == Vector3::zero()) return;
    const float spread = std::clamp(settings_.randomness, 0.0f, 180.0f) * Mathf::Deg2Rad;
    Vector3 dir = RandomDirection(mask);
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            // Turn back, then off by a random angle within the spread.
            const float angle =
                settings_.mode == ShakeRandomness::Full ? Random::Range(-spread, spread) : 0.0f;
            Vector3 side = RandomDirection(mask);
            // Keep the part at right angles to dir. Where a single axis shakes nothing remains,
            // and side becomes zero.
            side = side - dir * Vector3::Dot(side, dir);
            side = side.sqrMagnitude() > 1e-6f ? side.normalized() : Vector3::zero();
            dir = -dir * std::cos(angle) + side * std::sin(angle);
        }
        // With 5 segments the inner points get 1, 0.75, 0.5 and 0.25; two segments as the minimum
        // keep the divisor above zero.
        const float amplitude =
            settings_.fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments - 1) : 1.0f;
        points_[static_cast<std::size_t>(i)] = Vector3::Scale(dir * amplitude, settings_.strength);
    }
}

void ShakeDriver::Apply(double t, int) {
    Transform& tr = object_->transform();
    const int segments = static_cast<int>(points_.size()) - 1;
    const double clamped = std::clamp(t, 0.0, 1.0);
    // Both ends write the recorded start without snapping, so no rounding is left behind.
    if (clamped >= 1.0 || clamped <= 0.0) {
        if (kind_ == Kind::Position)
            tr.SetLocalPosition(startPosition_);
        else
            tr.SetLocalRotation(startRotation_);
        return;
    }
    const double s = clamped * segments;
    // With 5 segments, t 0.5 gives s 2.5, halfway between points 2 and 3. The limit keeps i + 1
    // inside the array.
    const int i = std::min(segments - 1, static_cast<int>(s));
    const Vector3 offset =
        Vector3::LerpUnclamped(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(i) + 1],
                               static_cast<float>(s - i));
    if (kind_ == Kind::Position) {
        Vector3 p = startPosition_ + offset;
        // Snapping rounds the final position here, but for rotations below only the offset, so the
        // start angles keep their fractions.
        if (settings_.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        tr.SetLocalPosition(p);
    } else {
        Vector3 e = offset;
        if (settings_.snapping) e = {std::round(e.x), std::round(e.y), std::round(e.z)};
        tr.SetLocalRotation(startRotation_ * Quaternion::Euler(e));
    }
}

}  // namespace engine::detail
