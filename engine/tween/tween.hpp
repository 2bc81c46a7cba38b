#pragma once

// Handles to running tweens. A handle is a weak reference: once its tween has
// ended (completed, killed, or its target destroyed) every call on it is a
// safe no-op and the queries answer false.
//
//   engine::Tween t = engine::Tweens::Move(transform(), {0, 2, 0}, 0.5)
//                         .SetEase(engine::Ease::OutBack)
//                         .OnComplete([this] { Arrived(); });
//   t.Kill();  // later; harmless if it already ended
//
// Set a tween up in the call that makes it: delay, loops and the relative
// flag count from the moment the tween starts, which is its first update.

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_options.hpp"

namespace engine {

class Object;
class Transform;
class TweenSequence;

namespace detail {
class TweenRecord;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(detail::TweenRecord* record);

    // Running or waiting, or finished but kept (auto-kill off).
    bool IsActive() const;
    // Active, not paused and not yet finished.
    bool IsPlaying() const;
    // Past its delay.
    bool IsStarted() const;
    explicit operator bool() const { return IsActive(); }

    // Unset takes the library-wide default.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // `loops` is the number of cycles in all; kEndlessLoops (-1) never ends.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value, taken when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Real time runs on even while the time scale is 0.
    Tween& SetRealTime(bool realTime = true);
    // Ties the tween to an object: it ends silently when the object is
    // destroyed, and Tweens::KillAll(object) finds it.
    Tween& SetTarget(Object& target);
    Tween& SetTarget(Transform& target);
    // Off: the tween stays at its end when it finishes, ready for Restart.
    Tween& SetAutoKill(bool autoKill);

    // When it leaves its delay.
    Tween& OnStart(std::function<void()> callback);
    // After every update that changed it, once its values are in place.
    Tween& OnUpdate(std::function<void()> callback);
    // At the end of every cycle (the last one included, before OnComplete).
    Tween& OnLoopComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // With complete, the tween jumps to its end and runs its remaining
    // callbacks; complete does nothing for endless loops, which just end.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // From its beginning: start values back, delay again, then playing.
    void Restart();

    // One cycle, without the delay.
    double duration() const;
    // Delay plus every cycle; infinite for endless loops.
    double fullDuration() const;

protected:
    detail::TweenRecord* record() const;

private:
    friend class TweenSequence;
    Ref<detail::TweenRecord> record_;
};

// A time line of tweens and callbacks, itself a tween: delay, loops and
// callbacks apply to it as a whole (loops restart or go back and forth;
// Incremental counts as Restart; the entries keep their own eases, the
// sequence's is not used). Entries are added before the sequence's
// first update; a tween added to a sequence is driven by it from then on.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(detail::TweenRecord* record) : Tween(record) {}

    // At the current end of the sequence.
    TweenSequence& Append(const Tween& tween);
    // At the start of the last tween appended or inserted.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(double at, const Tween& tween);
    TweenSequence& AppendInterval(double seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    // Before everything at time 0 (a later prepend runs before an earlier one).
    TweenSequence& PrependCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(double at, std::function<void()> callback);

private:
    bool Accepts(const Tween& tween) const;
    bool Open() const;
};

}  // namespace engine
