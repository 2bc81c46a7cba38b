#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/internal/tween_driver.hpp"
#include "engine/tween/tween_options.hpp"

namespace engine::detail {

class TweenSystem;
class SequenceTimeline;

// One tween's timing and state. Records are pooled by their scene's tween
// system and reused; handles (engine::Tween) are weak references to the
// record, so they read as empty from the moment the tween ends, and a reused
// record never answers to an old handle.
//
// Time moves only forwards through Advance. Leftover time is carried through
// the delay, every loop and (for sequences) every entry, so one large step
// lands exactly where many small ones do.
class TweenRecord final : public Object {
public:
    enum class Phase {
        Pooled,     // not in use
        Waiting,    // made, or in its delay
        Running,    // past its delay
        Completed,  // finished but kept (auto-kill off, or inside a sequence)
        Dead,       // killed or finished; handles are empty
    };

    static constexpr double kForever = std::numeric_limits<double>::infinity();

    explicit TweenRecord(TweenSystem& system);
    ~TweenRecord() override;

    TweenSystem& system() const { return system_; }

    // Fresh state for a new tween; `target` may be none.
    void Reuse(Object* target, double bornGame, double bornReal);
    // Back to the pool: drops callbacks, driver and sequence entries.
    void Clear();

    // Moves time on by `dt` seconds (kForever runs a finite tween to its end).
    void Advance(double dt);
    // Kill with complete runs the tween to its end with its callbacks, unless
    // it loops endlessly; without, it just ends. Nested tweens are driven by
    // their sequence and refuse both.
    void Kill(bool complete);
    // Ends the tween without any callback (its target is gone).
    void Die();
    // Back to the start values and the beginning of the delay, playing.
    void Restart(double bornGame, double bornReal);

    // For sequences: places the tween at `local` seconds of its own time
    // (delay included) without callbacks; a tween that never began stays put.
    void Place(double local);
    // For sequence loops: ready to play again from its beginning (values kept).
    void ResetForReplay();

    // Destroyed, or Destroy called on it (the object lingers to the frame's end,
    // but like every timed step a tween stops at the call).
    bool TargetGone() const;
    bool alive() const { return phase_ != Phase::Dead && phase_ != Phase::Pooled; }
    bool playing() const { return (phase_ == Phase::Waiting || phase_ == Phase::Running) && !paused; }
    bool targets(const Object& o) const { return hasTarget_ && target_.get() == &o; }
    bool hasTarget() const { return hasTarget_; }
    Object* target() const { return target_.get(); }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // --- Set-up, by the handle ------------------------------------------------
    void SetTarget(Object* target);
    void SetDriver(std::unique_ptr<TweenDriver> driver) { driver_ = std::move(driver); }
    TweenDriver* driver() const { return driver_.get(); }
    SequenceTimeline& MakeTimeline();
    SequenceTimeline* timeline() const { return timeline_.get(); }

    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool realTime = false;
    bool autoKill = true;
    bool paused = false;
    bool nested = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onLoopComplete;
    std::function<void()> onComplete;

    // --- Frame bookkeeping, by the system ---------------------------------------
    Phase phase() const { return phase_; }
    bool fresh = true;  // not yet updated: its first update counts from its birth
    double bornGame = 0.0;
    double bornReal = 0.0;
    bool begun() const { return begun_; }
    bool started() const { return started_; }

private:
    // Values for the cycle `cycle` at `position` seconds into it.
    void Progress(double from, double to, int cycle);
    void PlaceCycle(double position, int cycle);
    void ApplyPlain(double position, int cycle);
    void BetweenLoops();
    void Finish();
    // Runs a callback; false when the tween ended meanwhile (killed, or its
    // target destroyed, in which case it ends silently here).
    bool Fire(const std::function<void()>& callback);
    bool StillGoing();

    TweenSystem& system_;
    std::unique_ptr<TweenDriver> driver_;
    std::unique_ptr<SequenceTimeline> timeline_;
    enum class TargetKind { None, Object, GameObject, Component };
    Ref<Object> target_;
    bool hasTarget_ = false;
    TargetKind targetKind_ = TargetKind::None;
    Phase phase_ = Phase::Pooled;
    bool begun_ = false;    // start values captured (once per tween)
    bool started_ = false;  // left its delay in this play-through
    double delayElapsed_ = 0.0;
    double position_ = 0.0;  // within the current loop
    int completedLoops_ = 0;
    int advancing_ = 0;
    bool completeRequested_ = false;
};

}  // namespace engine::detail
