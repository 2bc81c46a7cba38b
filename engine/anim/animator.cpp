/*
 * Plays one named clip at a time and delivers the events it passes. Play and OnEnabled both go
 * through Start, which loads the playback and raises a counter. Advance first collects the events
 * of the step, then sends them one by one, using that counter to notice a restart in between.
 */
#include "engine/anim/animator.hpp"

#include "engine/anim/internal/animator_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Animator::AddState(AnimationClip state) {
    detail::PutClip(states_, std::move(state));
}

const AnimationClip* Animator::Find(std::string_view name) const {
    return detail::FindClip(states_, name);
}

float Animator::GetClipLength(std::string_view name) const {
    const AnimationClip* s = Find(name);
    return s ? s->length : 0.0f;
}

// Returns a reference, so the idle case needs a string that outlives the call.
const std::string& Animator::currentState() const {
    static const std::string none;
    return playback_.active() ? playback_.clip().name : none;
}

float Animator::normalizedTime() const {
    if (!playback_.active()) return 0.0f;
    const float length = playback_.clip().length;
    // A clip without length reads as complete instead of dividing by zero. A 2 s loop that has run
    // for 5 s has a wrapped time of 1, giving 0.5.
    return length > 0.0f ? static_cast<float>(playback_.time() / length) : 1.0f;
}

void Animator::Play(std::string_view state) {
    const AnimationClip* s = Find(state);
    if (!s) {
        Log::Warning("Animator: no state \"" + std::string(state) + "\" on \"" + gameObject().name() + "\"");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Animator: \"" + gameObject().name() + "\" is inactive or disabled; \"" +
                     std::string(state) + "\" was not played");
        return;
    }
    Start(*s);
}

void Animator::Start(const AnimationClip& state) {
    playback_.Start(state);
    ++generation_;
}

void Animator::OnEnabled() {
    // A failed enlistment leaves the flag false, so the next enable tries again; a successful one
    // is never repeated, which would advance the animator twice per frame.
    if (!enlisted_) enlisted_ = AnimatorSystem::Enlist(*this);
    if (const AnimationClip* s = Find(defaultState_))
        Start(*s);
    else
        playback_.Clear();
}

void Animator::Advance(double seconds) {
    std::vector<AnimationEvent> passed;
    playback_.Advance(seconds, passed);
    if (passed.empty()) return;
    // The Ref is tested before any member is read, since a handler may have destroyed this
    // animator.
    const Ref<Animator> self(this);
    const unsigned generation = generation_;
    for (const AnimationEvent& e : passed) {
        // An event may switch the animator off, play another state or destroy it.
        if (!self || !isActiveAndEnabled() || generation_ != generation) return;
        detail::SendEvent(gameObject(), e);
    }
}

}  // namespace engine
