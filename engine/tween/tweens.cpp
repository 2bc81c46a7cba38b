/*
 * Builds the tweens that callers start: picks a driver for the property, hands it to LaunchTween
 * and returns a handle to the new record. Tweens on a transform go to the tween system of its
 * object's scene and are tied to the game object, which is how KillAll finds them and why they end
 * with it. Sequences and delayed calls have no transform, so they use the current scene. With no
 * scene the result is an empty handle, on which chained calls do nothing.
 */
#include "engine/tween/tweens.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/internal/sequence_timeline.hpp"
#include "engine/tween/internal/transform_access.hpp"
#include "engine/tween/internal/tween_system.hpp"

namespace engine {
namespace {

// Shared by all scenes. LaunchTween copies it into the record, so changing it leaves the eases of
// existing tweens as they are.
Ease defaultEaseSetting = kDefaultEase;

// The game object supplies the scene, the kill target and the Ref that the drivers and accessors
// hold.
GameObject& Owner(Transform& t) {
    return t.gameObject();
}

// Works on any Vector3 reached through the accessor, not just positions: Scale uses it too.
template <class Access>
Tween MoveWith(Transform& target, Access access, const Vector3& to, double duration) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::PropertyDriver<Vector3, Access>>(std::move(access), to), duration);
}

template <class Access>
Tween AxisWith(Transform& target, Access access, float Vector3::*axis, float to, double duration) {
    using Axis = detail::AxisAccess<Access>;
    // The member pointer narrows the accessor to one float, so the driver handles a single
    // component; MoveY passes &Vector3::y.
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::PropertyDriver<float, Axis>>(Axis{std::move(access), axis}, to), duration);
}

Tween Shake(Transform& target, detail::ShakeDriver::Kind kind, double duration, const Vector3& strength,
            int vibrato, float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    detail::ShakeSettings settings{strength, vibrato, randomness, snapping, fadeOut, mode};
    // Clamped here as well as in LaunchTween, because the driver takes the length too and both
    // must get the same number.
    const double length = duration > 0.0 ? duration : 0.0;
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::ShakeDriver>(Ref<GameObject>(Owner(target)), kind, settings, length),
        length);
}

}  // namespace

Tween detail::LaunchTween(Scene* scene, Object* target, std::unique_ptr<TweenDriver> driver,
                          double duration) {
    // The driver is owned by this call, so returning early frees it.
    if (!scene) {
        Log::Error("a tween needs a scene: its target is outside any scene, or no scene exists");
        return Tween();
    }
    // Make leaves the record waiting for the next pass, so the caller can still chain settings
    // before the first update.
    TweenRecord& r = scene->Module<TweenSystem>().Make(target);
    r.SetDriver(std::move(driver));
    r.duration = duration > 0.0 ? duration : 0.0;
    r.ease = defaultEaseSetting;
    return Tween(&r);
}

Scene* Tweens::CurrentScene() {
    return Scene::Current();
}

Tween Tweens::Move(Transform& target, const Vector3& to, double duration) {
    return MoveWith(target, detail::PositionAccess{Ref<GameObject>(Owner(target))}, to, duration);
}

Tween Tweens::LocalMove(Transform& target, const Vector3& to, double duration) {
    return MoveWith(target, detail::LocalPositionAccess{Ref<GameObject>(Owner(target))}, to, duration);
}

Tween Tweens::MoveX(Transform& target, float to, double duration) {
    return AxisWith(target, detail::PositionAccess{Ref<GameObject>(Owner(target))}, &Vector3::x, to,
                    duration);
}

Tween Tweens::MoveY(Transform& target, float to, double duration) {
    return AxisWith(target, detail::PositionAccess{Ref<GameObject>(Owner(target))}, &Vector3::y, to,
                    duration);
}

Tween Tweens::MoveZ(Transform& target, float to, double duration) {
    return AxisWith(target, detail::PositionAccess{Ref<GameObject>(Owner(target))}, &Vector3::z, to,
                    duration);
}

Tween Tweens::LocalMoveX(Transform& target, float to, double duration) {
    return AxisWith(target, detail::LocalPositionAccess{Ref<GameObject>(Owner(target))}, &Vector3::x, to,
                    duration);
}

Tween Tweens::LocalMoveY(Transform& target, float to, double duration) {
    return AxisWith(target, detail::LocalPositionAccess{Ref<GameObject>(Owner(target))}, &Vector3::y, to,
                    duration);
}

Tween Tweens::LocalMoveZ(Transform& target, float to, double duration) {
    return AxisWith(target, detail::LocalPositionAccess{Ref<GameObject>(Owner(target))}, &Vector3::z, to,
                    duration);
}

Tween Tweens::BlendableMoveBy(Transform& target, const Vector3& by, double duration) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::BlendMoveDriver>(Ref<GameObject>(Owner(target)), false, by), duration);
}

// Same driver as BlendableMoveBy; only the flag differs, true for local space.
Tween Tweens::BlendableLocalMoveBy(Transform& target, const Vector3& by, double duration) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::BlendMoveDriver>(Ref<GameObject>(Owner(target)), true, by), duration);
}

Tween Tweens::LocalMoveFromOffset(Transform& target, const Vector3& offset, double duration) {
    using Access = detail::LocalPositionAccess;
    Access access{Ref<GameObject>(Owner(target))};
    auto driver = std::make_unique<detail::PropertyDriver<Vector3, Access>>(access, Vector3::zero());
    // Outside a scene no tween is made, so the target must not jump either.
    if (Owner(target).scene()) driver->From(target.localPosition() + offset);
    return detail::LaunchTween(Owner(target).scene(), &Owner(target), std::move(driver), duration);
}

Tween Tweens::Rotate(Transform& target, const Vector3& euler, double duration, RotateMode mode) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::RotateDriver>(Ref<GameObject>(Owner(target)), false, euler, mode), duration);
}

Tween Tweens::Rotate(Transform& target, const Quaternion& to, double duration) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::RotateDriver>(Ref<GameObject>(Owner(target)), false, to), duration);
}

Tween Tweens::LocalRotate(Transform& target, const Vector3& euler, double duration, RotateMode mode) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::RotateDriver>(Ref<GameObject>(Owner(target)), true, euler, mode), duration);
}

Tween Tweens::LocalRotate(Transform& target, const Quaternion& to, double duration) {
    return detail::LaunchTween(
        Owner(target).scene(), &Owner(target),
        std::make_unique<detail::RotateDriver>(Ref<GameObject>(Owner(target)), true, to), duration);
}

Tween Tweens::Scale(Transform& target, const Vector3& to, double duration) {
    return MoveWith(target, detail::LocalScaleAccess{Ref<GameObject>(Owner(target))}, to, duration);
}

Tween Tweens::Scale(Transform& target, float uniform, double duration) {
    return Scale(target, Vector3(uniform, uniform, uniform), duration);
}

Tween Tweens::ShakePosition(Transform& target, double duration, const Vector3& strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    return Shake(target, detail::ShakeDriver::Kind::Position, duration, strength, vibrato, randomness,
                 snapping, fadeOut, mode);
}

Tween Tweens::ShakePosition(Transform& target, double duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut, ShakeRandomness mode) {
    // The same strength goes to all three axes: 0.5 becomes (0.5, 0.5, 0.5).
    return ShakePosition(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         snapping, fadeOut, mode);
}

Tween Tweens::ShakeRotation(Transform& target, double duration, const Vector3& strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    return Shake(target, detail::ShakeDriver::Kind::Rotation, duration, strength, vibrato, randomness,
                 snapping, fadeOut, mode);
}

TweenSequence Tweens::Sequence() {
    Scene* scene = CurrentScene();
    if (!scene) {
        Log::Error("a tween sequence needs a scene");
        return TweenSequence();
    }
    // Made without a target: Accepts later adopts the target of the first entry that has a live
    // one. Entries must belong to this scene's system, or they are refused.
    detail::TweenRecord& r = scene->Module<detail::TweenSystem>().Make(nullptr);
    // The timeline is what makes the record a sequence; without it Open turns entries away.
    r.MakeTimeline();
    return TweenSequence(&r);
}

Tween Tweens::DelayedCall(double seconds, std::function<void()> callback) {
    // With no driver there are no values to set, and the tween just lets time pass. The wait is
    // its duration, not its delay, so OnComplete fires when it runs out.
    Tween t = detail::LaunchTween(CurrentScene(), nullptr, nullptr, seconds);
    // Real time keeps the call coming while the time scale is 0. Without a scene both setters act
    // on an empty handle, and the callback is dropped.
    t.SetRealTime().OnComplete(std::move(callback));
    return t;
}

// The target ties the call to the object: if that is destroyed first, the callback does not run.
Tween Tweens::DelayedCall(Object& target, double seconds, std::function<void()> callback) {
    return DelayedCall(seconds, std::move(callback)).SetTarget(target);
}

// Matching is by address, so passing a component finds only tweens tied to that component, not
// those tied to its game object.
int Tweens::KillAll(Object& target, bool complete) {
    // The current scene serves only objects that are neither component nor game object; those two
    // use their own scene, even when it is none.
    Scene* scene = CurrentScene();
    if (auto* c = dynamic_cast<Component*>(&target)) scene = c->scene();
    if (auto* o = dynamic_cast<GameObject*>(&target)) scene = o->scene();
    if (!scene) return 0;
    auto* system = scene->FindModule<detail::TweenSystem>();
    return system ? system->KillAll(target, complete) : 0;
}

int Tweens::KillAll(Transform& target, bool complete) {
    return KillAll(static_cast<Object&>(target.gameObject()), complete);
}

// Paused and waiting tweens count, and a sequence counts as one however many entries it has.
std::size_t Tweens::ActiveCount() {
    Scene* scene = CurrentScene();
    auto* system = scene ? scene->FindModule<detail::TweenSystem>() : nullptr;
    return system ? system->activeCount() : 0;
}

void Tweens::SetDefaultEase(Ease ease) {
    defaultEaseSetting = ease == Ease::Unset ? kDefaultEase : ease;
}

Ease Tweens::defaultEase() {
    return defaultEaseSetting;
}

}  // namespace engine
