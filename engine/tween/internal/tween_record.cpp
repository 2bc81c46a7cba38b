/*
 * Runs the life of a tween: waiting out its delay, playing its cycles, completing and dying.
 * Advance spends the time it is given and passes each stretch to Progress, which drives either the
 * timeline of a sequence or the driver of a plain tween. User callbacks may kill or restart the
 * tween while it runs, so Advance and Finish check its state again after each one. Place and
 * PlaceCycle put the values at a given time without touching the playback state or calling the
 * user's callbacks.
 */
#include "engine/tween/internal/tween_record.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/internal/sequence_timeline.hpp"

namespace engine::detail {

TweenRecord::TweenRecord(TweenSystem& system) : system_(system) {}

// Defined where SequenceTimeline is a complete type, which deleting the timeline requires.
TweenRecord::~TweenRecord() = default;

// Timing, callbacks and progress are taken as they stand, so a used record has to go through Clear
// first.
void TweenRecord::Reuse(Object* target, double bornGameTime, double bornRealTime) {
    Retrack();
    SetTarget(target);
    phase_ = Phase::Waiting;
    bornGame = bornGameTime;
    bornReal = bornRealTime;
}

void TweenRecord::Clear() {
    Untrack();
    driver_.reset();
    timeline_.reset();
    target_ = nullptr;
    hasTarget_ = false;
    targetKind_ = TargetKind::None;
    onStart = nullptr;
    onUpdate = nullptr;
    onLoopComplete = nullptr;
    onComplete = nullptr;
    duration = 0.0;
    delay = 0.0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = kDefaultEase;
    realTime = false;
    autoKill = true;
    paused = false;
    nested = false;
    fresh = true;
    phase_ = Phase::Pooled;
    // Restart and ResetForReplay leave begun_ alone; clearing it here is what lets the next use
    // read new start values.
    begun_ = false;
    started_ = false;
    delayElapsed_ = 0.0;
    position_ = 0.0;
    completedLoops_ = 0;
    advancing_ = 0;
    completeRequested_ = false;
}

void TweenRecord::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    // Remembered apart from the handle, because a null handle alone cannot tell a tween without a
    // target from one whose target was destroyed.
    hasTarget_ = target != nullptr;
    // The type is worked out once, so TargetGone can use plain static casts on its frequent
    // checks.
    targetKind_ = !target                             ? TargetKind::None
                  : dynamic_cast<GameObject*>(target) ? TargetKind::GameObject
                  : dynamic_cast<Component*>(target)  ? TargetKind::Component
                                                      : TargetKind::Object;
}

bool TweenRecord::TargetGone() const {
    if (!hasTarget_) return false;
    Object* t = target_.get();
    if (!t) return true;
    switch (targetKind_) {
        case TargetKind::GameObject:
            return static_cast<GameObject*>(t)->IsDestroyPendingInHierarchy();
        case TargetKind::Component:
            return static_cast<Component*>(t)->IsDestroyPending();
        default:
            return false;
    }
}

SequenceTimeline& TweenRecord::MakeTimeline() {
    if (!timeline_) timeline_ = std::make_unique<SequenceTimeline>();
    return *timeline_;
}

double TweenRecord::FullDuration() const {
    if (loops < 0) return kForever;
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay + duration * loops;
}

bool TweenRecord::StillGoing() {
    if (!alive()) return false;
    if (TargetGone()) {
        Die();
        return false;
    }
    return true;
}

bool TweenRecord::Fire(const std::function<void()>& callback) {
    if (callback) callback();
    return StillGoing();
}

void TweenRecord::Advance(double dt) {
    if (phase_ != Phase::Waiting && phase_ != Phase::Running) return;
    if (!StillGoing()) return;
    // Counts running passes and is undone on every return path. Kill reads it to know whether to
    // leave the finishing to a pass already under way.
    struct Depth {
        int& n;
        explicit Depth(int& v) : n(v) { ++n; }
        ~Depth() { --n; }
    } depth(advancing_);

    if (!started_) {
        const double left = delay - delayElapsed_;
        if (dt < left) {
            delayElapsed_ += dt;
            return;
        }
        // Time beyond the delay goes into the first cycle: with 0.1 left to wait, a step of 0.3
        // plays 0.2.
        dt -= left;
        delayElapsed_ = delay;
        started_ = true;
        phase_ = Phase::Running;
        // started_ is reset for each replay, so onStart fires again; begun_ is not, so the start
        // values are read once.
        if (!begun_) {
            begun_ = true;
            if (driver_) driver_->Begin();
            if (timeline_) timeline_->Begin();
        }
        if (!Fire(onStart)) return;
        if (completeRequested_) dt = kForever;
    }

    // The inner loop spends dt cycle by cycle. With duration 1 and position 0.75, a step of 1.5
    // ends two cycles and stops at 0.25; onLoopComplete fires twice, onUpdate once. The outer loop
    // comes round again when onUpdate asks for completion.
    for (;;) {
        for (;;) {
            const double left = duration - position_;
            if (dt < left) {
                const double to = position_ + dt;
                Progress(position_, to, completedLoops_);
                if (!StillGoing()) return;
                position_ = to;
                if (!completeRequested_) break;
                dt = kForever;
                continue;
            }
            dt -= left;
            // The cycle is placed exactly at its end before it is counted, so a large step cannot
            // skip the end value.
            Progress(position_, duration, completedLoops_);
            if (!StillGoing()) return;
            position_ = duration;
            ++completedLoops_;
            if (!Fire(onLoopComplete)) return;
            if (completeRequested_) dt = kForever;
            // Tested after a cycle has played, so loops 0 still plays one.
            if (loops >= 0 && completedLoops_ >= loops) {
                Finish();
                return;
            }
            BetweenLoops();
            position_ = 0.0;
            // A zero-length cycle that loops forever plays once per update.
            if (duration <= 0.0 && loops < 0) break;
        }
        if (!Fire(onUpdate)) return;
        // Kill with complete from inside this update: finish now.
        if (!completeRequested_) return;
        dt = kForever;
    }
}

void TweenRecord::BetweenLoops() {
    if (!timeline_) return;
    // completedLoops_ has already been raised, so it is the index of the cycle about to play; odd
    // ones run backwards.
    const bool backwardNext = loopType == LoopType::Yoyo && completedLoops_ % 2 == 1;
    if (loopType == LoopType::Yoyo) {
        // A backward cycle places entries; the forward one after it plays them again.
        if (!backwardNext) timeline_->ResetCycle();
        return;
    }
    timeline_->PlaceAt(0.0);
    timeline_->ResetCycle();
}

void TweenRecord::Finish() {
    // Set before the callbacks, so a Kill with complete from inside them sees that the end has
    // been reached and returns.
    phase_ = Phase::Completed;
    if (!Fire(onUpdate)) return;
    // onUpdate may have restarted the tween, and then it has not completed.
    if (phase_ != Phase::Completed) return;
    if (!Fire(onComplete)) return;
    // The completion callback may have restarted or killed the tween.
    if (phase_ == Phase::Completed && !nested && (autoKill || completeRequested_)) Die();
}

// Sweep's result is not needed here, because Advance calls StillGoing after each Progress. A
// backward cycle mirrors the time: at 1 of 4 seconds the entries stand at 3, and no entry
// callbacks fire.
void TweenRecord::Progress(double from, double to, int cycle) {
    if (timeline_) {
        const bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
        if (backward)
            timeline_->PlaceAt(duration - to);
        else
            timeline_->Sweep(*this, from, to);
        return;
    }
    ApplyPlain(to, cycle);
}

void TweenRecord::ApplyPlain(double position, int cycle) {
    if (!driver_) return;
    // A zero-length cycle counts as finished, which also avoids dividing by zero.
    const double raw = duration > 0.0 ? position / duration : 1.0;
    const bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    // The fraction is mirrored before easing, so the way back retraces the same curve: 0.25 into a
    // backward cycle evaluates the ease at 0.75.
    const double eased = Evaluate(ease, backward ? 1.0 - raw : raw);
    driver_->Apply(eased, loopType == LoopType::Incremental ? cycle : 0);
}

void TweenRecord::PlaceCycle(double position, int cycle) {
    if (timeline_) {
        const bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
        timeline_->PlaceAt(backward ? duration - position : position);
        return;
    }
    ApplyPlain(position, cycle);
}

void TweenRecord::Place(double local) {
    // Before Begin there are no start values to place.
    if (!begun_ || !alive()) return;
    if (TargetGone()) return;
    if (local <= delay) {
        PlaceCycle(0.0, 0);
        return;
    }
    const double x = local - delay;
    // Times past the end stay on the last cycle at its full length, so a Yoyo or Incremental tween
    // rests on its true final value.
    const int lastCycle = loops > 0 ? loops - 1 : 0;
    int cycle = lastCycle;
    double position = duration;
    if (duration > 0.0) {
        // With duration 2 and 3 loops, x 4.5 gives cycle 2 at 0.5. At x 6 whole is 3, which is no
        // longer a cycle, and the defaults above stand.
        const double whole = std::floor(x / duration);
        if (loops < 0 || whole < loops) {
            cycle = static_cast<int>(whole);
            position = x - whole * duration;
        }
    }
    PlaceCycle(position, cycle);
}

void TweenRecord::ResetForReplay() {
    if (!alive()) return;
    phase_ = Phase::Waiting;
    started_ = false;
    delayElapsed_ = 0.0;
    position_ = 0.0;
    completedLoops_ = 0;
    if (timeline_) timeline_->ResetCycle();
}

void TweenRecord::Kill(bool complete) {
    if (!alive()) return;
    if (nested) {
        Log::Warning("a tween inside a sequence is driven by its sequence; kill the sequence instead");
        return;
    }
    // Already on its way to the end (asked twice, or from its own last update).
    if (complete && (completeRequested_ || (phase_ == Phase::Completed && advancing_ > 0))) return;
    // An endless tween has no end to jump to, and a completed one is there already; both simply
    // die.
    const bool finishing = complete && loops >= 0 && (phase_ == Phase::Waiting || phase_ == Phase::Running);
    if (!finishing) {
        Die();
        return;
    }
    completeRequested_ = true;
    // Inside its own update the running pass picks the request up.
    if (advancing_ > 0) return;
    // Plays all the remaining time, so the remaining callbacks still fire.
    Advance(kForever);
    if (alive()) Die();
}

void TweenRecord::Die() {
    if (!alive()) return;
    // Changed first, so a repeated call returns at once. Children die directly, since Kill refuses
    // nested tweens, and no completion callbacks fire.
    phase_ = Phase::Dead;
    Untrack();
    if (timeline_) timeline_->ForEachChild([](TweenRecord& child) { child.Die(); });
}

void TweenRecord::Restart(double bornGameTime, double bornRealTime) {
    if (!alive()) return;
    if (nested) {
        Log::Warning("a tween inside a sequence is driven by its sequence; restart the sequence instead");
        return;
    }
    // Goes back to the start values of the first run, which are kept rather than read again.
    if (begun_ && !TargetGone()) PlaceCycle(0.0, 0);
    phase_ = Phase::Waiting;
    started_ = false;
    delayElapsed_ = 0.0;
    position_ = 0.0;
    completedLoops_ = 0;
    // A restart from inside a callback also cancels a completion that was asked for.
    completeRequested_ = false;
    paused = false;
    if (timeline_) timeline_->ResetCycle();
    fresh = true;
    bornGame = bornGameTime;
    bornReal = bornRealTime;
}

}  // namespace engine::detail
