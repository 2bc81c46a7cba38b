/*
 * Plays one named clip at a time: Play starts the playback, then Advance moves it on and sends the
 * events it passed to the game object.
 */
#include "engine/anim/animation.hpp"

#include "engine/anim/internal/animator_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
    // Copied before the move below, which may leave the clip's name empty.
    if (defaultClip_.empty()) defaultClip_ = clip.name;
    detail::PutClip(clips_, std::move(clip));
}

const AnimationClip* Animation::Find(std::string_view name) const {
    return detail::FindClip(clips_, name);
}

bool Animation::Play() {
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* c = Find(name);
    if (!c) {
        Log::Warning("Animation: no clip \"" + std::string(name) + "\" on \"" + gameObject().name() + "\"");
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Animation: \"" + gameObject().name() + "\" is inactive or disabled; \"" +
                     std::string(name) + "\" was not played");
        return false;
    }
    playback_.Start(*c);
    ++generation_;
    return true;
}

void Animation::OnEnabled() {
    if (!enlisted_) enlisted_ = AnimatorSystem::Enlist(*this);
    // Looked up first because Play would log a warning for a missing default clip.
    if (playAutomatically_ && Find(defaultClip_)) Play();
}

void Animation::Advance(double seconds) {
    std::vector<AnimationEvent> passed;
    playback_.Advance(seconds, passed);
    const Ref<Animation> self(this);
    const unsigned generation = generation_;
    for (const AnimationEvent& e : passed) {
        // A handler may destroy or disable this component or call Play; if the first of three
        // events does, the other two are dropped. The reference is tested before any member is
        // touched.
        if (!self || !isActiveAndEnabled() || generation_ != generation) return;
        detail::SendEvent(gameObject(), e);
    }
}

}  // namespace engine
