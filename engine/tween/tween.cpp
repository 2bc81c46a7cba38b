/*
 * Turns calls on a handle into changes on the tween's record, and adds entries to sequences. A
 * call looks the record up anew and does nothing when the tween has ended, so calls can be chained
 * without checks. Some settings are refused after a certain point: the delay once it has passed,
 * the relative flag once start values are captured, sequence entries once the sequence has begun.
 * An entry passes Accepts or Open first, then goes to the timeline, whose new length is copied
 * back to the record where it can have changed.
 */
#include "engine/tween/tween.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/internal/sequence_timeline.hpp"
#include "engine/tween/internal/tween_record.hpp"
#include "engine/tween/internal/tween_system.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {

using detail::TweenRecord;

Tween::Tween(TweenRecord* record) : record_(record) {}

TweenRecord* Tween::record() const {
    return record_.get();
}

bool Tween::IsActive() const {
    return record() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenRecord* r = record();
    return r && r->playing();
}

bool Tween::IsStarted() const {
    TweenRecord* r = record();
    return r && r->started();
}

Tween& Tween::SetEase(Ease ease) {
    // Unset is resolved now, so a later change of the default does not reach this tween.
    if (TweenRecord* r = record()) r->ease = ease == Ease::Unset ? Tweens::defaultEase() : ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    TweenRecord* r = record();
    // NaN fails the comparison too, so it becomes 0 like a negative delay.
    if (r && !r->started()) r->delay = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenRecord* r = record();
    if (!r) return *this;
    if (r->nested) {
        Log::Warning("SetLoops on a tween inside a sequence is ignored; set it up before adding it");
        return *this;
    }
    // -5 becomes endless, 0 becomes a single cycle and 3 stays 3.
    r->loops = loops < 0 ? kEndlessLoops : (loops == 0 ? 1 : loops);
    r->loopType = r->timeline() && type == LoopType::Incremental ? LoopType::Restart : type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenRecord* r = record();
    if (!r || r->begun()) return *this;
    // A sequence has no driver, so it gets the warning too; turning the flag off stays silent.
    if (!r->driver() || !r->driver()->SetRelative(relative))
        if (relative) Log::Warning("this kind of tween has no relative form; SetRelative ignored");
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenRecord* r = record()) r->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    if (TweenRecord* r = record()) r->SetTarget(&target);
    return *this;
}

Tween& Tween::SetTarget(Transform& target) {
    // Targets are compared by address, so the transform is swapped for its game object, the one
    // the transform tweens and KillAll(Transform&) use.
    return SetTarget(static_cast<Object&>(target.gameObject()));
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = record()) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // One slot per event: a second call replaces the first callback.
    if (TweenRecord* r = record()) r->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = record()) r->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnLoopComplete(std::function<void()> callback) {
    if (TweenRecord* r = record()) r->onLoopComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = record()) r->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenRecord* r = record()) r->Kill(complete);
}

void Tween::Pause() {
    TweenRecord* r = record();
    if (r && !r->nested) r->paused = true;
}

void Tween::Play() {
    TweenRecord* r = record();
    // A tween that is not paused must keep its birth time, or its first update would count too
    // little.
    if (!r || r->nested || !r->paused) return;
    r->paused = false;
    // Time spent paused before the first update does not count.
    if (r->fresh) {
        // Made at 1.0 and paused, then played at 5.0, the tween counts from 5.0: an update at 5.02
        // moves it by 0.02, not 4.02.
        r->bornGame = r->system().now(false);
        r->bornReal = r->system().now(true);
    }
}

void Tween::Restart() {
    if (TweenRecord* r = record()) r->Restart(r->system().now(false), r->system().now(true));
}

double Tween::duration() const {
    TweenRecord* r = record();
    return r ? r->duration : 0.0;
}

double Tween::fullDuration() const {
    TweenRecord* r = record();
    return r ? r->FullDuration() : 0.0;
}

// --- TweenSequence --------------------------------------------------------------

bool TweenSequence::Open() const {
    TweenRecord* r = record();
    if (!r || !r->timeline()) return false;
    if (r->begun()) {
        Log::Warning("a sequence takes no entries once it has started");
        return false;
    }
    return true;
}

// More than a test: on success the child has already left the top level, so the caller must add it
// to the timeline right away or nothing will drive it.
bool TweenSequence::Accepts(const Tween& tween) const {
    if (!Open()) return false;
    TweenRecord* child = tween.record();
    if (!child) return false;
    // The systems must match because a released child goes into the free list of the sequence's
    // system, and a record from another scene would land in the wrong pool.
    if (child == record() || child->nested || !child->fresh || child->begun() ||
        &child->system() != &record()->system()) {
        Log::Warning("a tween joins a sequence only once, in the frame that made it, and not itself");
        return false;
    }
    // An endless child would have an infinite full duration, leaving no end for a later entry to
    // follow.
    if (child->loops < 0) {
        Log::Warning("endless loops inside a sequence play once");
        child->loops = 1;
    }
    child->system().Nest(*child);
    // A sequence without a target of its own ends with its first entry's target,
    // so its callbacks never reach into a destroyed object tree.
    TweenRecord* self = record();
    if (!self->hasTarget() && child->hasTarget() && child->target()) self->SetTarget(child->target());
    return true;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    if (Accepts(tween)) {
        record()->timeline()->Append(*tween.record());
        // Tween::duration() reads the record, not the timeline, so the new length is copied over.
        record()->duration = record()->timeline()->duration();
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    if (Accepts(tween)) {
        record()->timeline()->Join(*tween.record());
        record()->duration = record()->timeline()->duration();
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(double at, const Tween& tween) {
    if (Accepts(tween)) {
        record()->timeline()->Insert(at, *tween.record());
        record()->duration = record()->timeline()->duration();
    }
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    if (Open()) {
        record()->timeline()->AppendInterval(seconds);
        record()->duration = record()->timeline()->duration();
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (Open()) {
        record()->timeline()->AppendCallback(std::move(callback));
        record()->duration = record()->timeline()->duration();
    }
    return *this;
}

TweenSequence& TweenSequence::PrependCallback(std::function<void()> callback) {
    // An entry at time 0 adds no length, so the duration needs no update.
    if (Open()) record()->timeline()->PrependCallback(std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(double at, std::function<void()> callback) {
    if (Open()) {
        record()->timeline()->InsertCallback(at, std::move(callback));
        record()->duration = record()->timeline()->duration();
    }
    return *this;
}

}  // namespace engine
