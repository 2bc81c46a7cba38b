#pragma once

// The engine's tween library: every tween is made here and returns a handle.
//
//   using engine::Tweens;
//   Tweens::Move(transform(), target, 0.5).SetEase(engine::Ease::OutBack).OnComplete([this] { Next(); });
//   Tweens::LocalMove(transform(), {0, 0.1f, 0}, 2).SetRelative().SetLoops(-1, engine::LoopType::Yoyo);
//   Tweens::Fade(*sprite, 0.0f, 0.25);
//   auto s = Tweens::Sequence();
//   s.Append(Tweens::Rotate(head, {0, 0, -15}, 0.25)).Append(Tweens::Rotate(head, {0, 0, 50}, 0.25));
//   s.OnComplete(done);
//   Tweens::DelayedCall(1.0, [] { ... });  // real time, runs at time scale 0
//   Tweens::KillAll(transform());           // every tween of that object
//
// Rules:
// - A tween runs from the next tween pass of its target's scene (FrameStage::
//   Tweens; game time first, then real time) and counts its time from the
//   moment it was made, so a zero-length tween completes at its first update
//   and never inside the call that made it.
// - Start values are read when the tween starts, after its delay; relative
//   tweens add their value to that start.
// - Tweens run on inactive targets. A destroyed target ends its tweens
//   silently, with no callbacks.
// - Tweens on one property are independent and apply in the order they were
//   made (the last one made has the last word in a frame).
// - Callbacks may kill or start tweens: a pass walks a snapshot, and what
//   starts during it runs from the next pass.
// - Transform tweens target the transform's scene object; typed kinds their
//   component.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/internal/transform_drivers.hpp"
#include "engine/tween/internal/tween_driver.hpp"
#include "engine/tween/internal/tween_targets.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_options.hpp"

namespace engine {

class Scene;

namespace detail {

// Starts a tween of `duration` seconds in `scene` (none: an error is logged and
// the handle is empty).
Tween LaunchTween(Scene* scene, Object* target, std::unique_ptr<TweenDriver> driver, double duration);

template <TweenValue V>
class SetterDriver final : public TweenDriver {
public:
    SetterDriver(const V& from, const V& to, std::function<void(V)> set)
        : from_(from), to_(to), set_(std::move(set)) {}
    void Begin() override {}
    void Apply(double t, int cycles) override {
        if (set_) set_(Interpolate(from_, to_, t, cycles));
    }

private:
    V from_;
    V to_;
    std::function<void(V)> set_;
};

}  // namespace detail

class Tweens {
public:
    // --- Transforms (world, local, one axis) ------------------------------------
    static Tween Move(Transform& target, const Vector3& to, double duration);
    static Tween LocalMove(Transform& target, const Vector3& to, double duration);
    static Tween MoveX(Transform& target, float to, double duration);
    static Tween MoveY(Transform& target, float to, double duration);
    static Tween MoveZ(Transform& target, float to, double duration);
    static Tween LocalMoveX(Transform& target, float to, double duration);
    static Tween LocalMoveY(Transform& target, float to, double duration);
    static Tween LocalMoveZ(Transform& target, float to, double duration);
    // Relative moves that add up with every other move of the object.
    static Tween BlendableMoveBy(Transform& target, const Vector3& by, double duration);
    static Tween BlendableLocalMoveBy(Transform& target, const Vector3& by, double duration);
    // A relative local move played from its offset: the target jumps to its
    // local position + `offset` now and moves back to where it stands now. As
    // for FadeFrom, the jump comes in this call, before any delay, and the end
    // is fixed here (SetRelative has no further effect); killed early, the
    // target stays where the tween left it.
    static Tween LocalMoveFromOffset(Transform& target, const Vector3& offset, double duration);

    // To Euler angles in degrees (SetRelative: by them), or to an orientation
    // along the shortest arc.
    static Tween Rotate(Transform& target, const Vector3& euler, double duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween Rotate(Transform& target, const Quaternion& to, double duration);
    static Tween LocalRotate(Transform& target, const Vector3& euler, double duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& target, const Quaternion& to, double duration);

    // Local scale.
    static Tween Scale(Transform& target, const Vector3& to, double duration);
    static Tween Scale(Transform& target, float uniform, double duration);

    // Shakes of the local position or rotation (strength in units or degrees).
    static Tween ShakePosition(Transform& target, double duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakePosition(Transform& target, double duration, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);
    static Tween ShakeRotation(Transform& target, double duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);

    // --- Components -------------------------------------------------------------
    // Alpha to `alpha` (colour targets keep their colour and change the alpha).
    template <ColorTweenTarget T>
    static Tween Fade(T& target, float alpha, double duration) {
        return Property<float>(target, detail::ColorAlphaAccess<T>{Ref<T>(target)}, alpha, duration);
    }
    template <AlphaTweenTarget T>
    static Tween Fade(T& target, float alpha, double duration) {
        return Property<float>(target, detail::AlphaAccess<T>{Ref<T>(target)}, alpha, duration);
    }
    // Jumps to `alpha` now and fades back to the alpha the target has now.
    template <ColorTweenTarget T>
    static Tween FadeFrom(T& target, float alpha, double duration) {
        return PropertyFrom<float>(target, detail::ColorAlphaAccess<T>{Ref<T>(target)}, alpha, duration);
    }
    template <AlphaTweenTarget T>
    static Tween FadeFrom(T& target, float alpha, double duration) {
        return PropertyFrom<float>(target, detail::AlphaAccess<T>{Ref<T>(target)}, alpha, duration);
    }
    template <OrthographicSizeTweenTarget T>
    static Tween OrthographicSize(T& target, float size, double duration) {
        return Property<float>(target, detail::OrthographicSizeAccess<T>{Ref<T>(target)}, size, duration);
    }
    template <AnchoredPositionTweenTarget T>
    static Tween AnchoredPosition(T& target, const Vector2& to, double duration) {
        return Property<Vector2>(target, detail::AnchoredPositionAccess<T>{Ref<T>(target)}, to, duration);
    }

    // --- Values -----------------------------------------------------------------
    // Calls `set` with the value at every update. Tied to no object: give it a
    // target (SetTarget) when the setter reaches into one.
    template <detail::TweenValue V>
    static Tween Value(const V& from, const V& to, double duration,
                       std::type_identity_t<std::function<void(V)>> set) {
        return detail::LaunchTween(CurrentScene(), nullptr,
                                   std::make_unique<detail::SetterDriver<V>>(from, to, std::move(set)),
                                   duration);
    }

    // --- Sequences and delayed calls ----------------------------------------------
    static TweenSequence Sequence();
    // After `seconds` of real time (time scale 0 does not hold it back).
    static Tween DelayedCall(double seconds, std::function<void()> callback);
    // The same, ending silently if `target` is destroyed first.
    static Tween DelayedCall(Object& target, double seconds, std::function<void()> callback);

    // --- All tweens of a target -----------------------------------------------------
    // Top-level tweens and sequences whose target this is; returns how many.
    static int KillAll(Object& target, bool complete = false);
    static int KillAll(Transform& target, bool complete = false);
    // Tweens alive in the current scene (running, waiting or kept).
    static std::size_t ActiveCount();

    // --- Library-wide defaults --------------------------------------------------------
    // The ease of tweens that set none (OutQuad unless changed); read when a tween is made.
    static void SetDefaultEase(Ease ease);
    static Ease defaultEase();

private:
    static Scene* CurrentScene();

    template <class V, class Access>
    static Tween Property(Component& target, Access access, const V& end, double duration) {
        return detail::LaunchTween(
            target.scene(), &target,
            std::make_unique<detail::PropertyDriver<V, Access>>(std::move(access), end), duration);
    }
    template <class V, class Access>
    static Tween PropertyFrom(Component& target, Access access, const V& from, double duration) {
        auto driver = std::make_unique<detail::PropertyDriver<V, Access>>(std::move(access), from);
        if (target.scene()) driver->From(from);
        return detail::LaunchTween(target.scene(), &target, std::move(driver), duration);
    }
};

}  // namespace engine
