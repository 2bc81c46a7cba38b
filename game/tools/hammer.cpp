/*
 * Each public move first offers its callback to WaitWithoutHead. If that finds no head, it warns
 * and puts the callback on a timer; otherwise the move builds a rotation and hangs the callback on
 * its end. Both paths last hammeringDuration, so the caller's timing stays the same.
 */
#include "game/tools/hammer.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"

namespace {

// Runs `then` after `seconds` of game time, or never if `owner` goes first.
void After(engine::Component& owner, double seconds, std::function<void()> then) {
    engine::Tweens::DelayedCall(owner, seconds, [then = std::move(then)] {
        // Calling an empty std::function throws, and a caller may pass none.
        if (then) then();
    }).SetRealTime(false);
}

}  // namespace

// True means the callback is already scheduled and the caller must return at once: going on would
// use the empty rotatingPlier and could run the callback twice.
bool Hammer::WaitWithoutHead(const std::function<void()>& then) {
    if (rotatingPlier) return false;
    engine::Log::Warning("Hammer on " + gameObject().name() + ": no head to swing");
    After(*this, hammeringDuration, then);
    return true;
}

void Hammer::Hammering(std::function<void()> onComplete, engine::Ease ease) {
    if (WaitWithoutHead(onComplete)) return;
    engine::Transform& head = rotatingPlier->transform();
    // Two halves keep the whole blow as long as the timer used without a head.
    const double half = hammeringDuration / 2.0;
    auto blow = engine::Tweens::Sequence();
    blow.Append(engine::Tweens::Rotate(head, {0, 0, closeRotateValue}, half).SetEase(ease))
        .Append(engine::Tweens::Rotate(head, {0, 0, openRotateValue}, half).SetEase(ease));
    blow.SetTarget(head);
    if (onComplete) blow.OnComplete(std::move(onComplete));
}

void Hammer::Pull(std::function<void()> action, engine::Ease ease) {
    TurnAboutX(closeRotateValue, std::move(action), ease);
}

void Hammer::Push(std::function<void()> action, engine::Ease ease) {
    TurnAboutX(openRotateValue, std::move(action), ease);
}

void Hammer::TurnAboutX(float angle, std::function<void()> then, engine::Ease ease) {
    if (WaitWithoutHead(then)) return;
    auto turn =
        engine::Tweens::Rotate(rotatingPlier->transform(), {angle, 0, 0}, hammeringDuration).SetEase(ease);
    if (then) turn.OnComplete(std::move(then));
}
