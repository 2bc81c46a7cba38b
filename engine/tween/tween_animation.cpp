/*
 * Makes one tween from a recipe on demand and keeps its handle, so later calls resume or replay
 * that tween instead of making another while it is active.
 */
#include "engine/tween/tween_animation.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace engine {

TweenAnimation::TweenAnimation(Recipe recipe, bool autoPlayOnEnable)
    : autoPlay(autoPlayOnEnable), recipe_(std::move(recipe)) {}

bool TweenAnimation::Make() {
    if (tween_.IsActive()) return true;
    if (!recipe_) {
        Log::Warning("TweenAnimation has no tween to play");
        return false;
    }
    // A tween killed from outside (or by its target's end) is made afresh.
    tween_ = recipe_(gameObject());
    tween_.SetAutoKill(false);
    made_ = true;
    return tween_.IsActive();
}

void TweenAnimation::OnEnabled() {
    // made_ stays set, so enabling the component again does not start the tween a second time.
    if (autoPlay && !made_) Make();
}

void TweenAnimation::Play() {
    if (Make()) tween_.Play();
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

void TweenAnimation::Restart() {
    const bool fresh = !tween_.IsActive();
    if (!Make()) return;
    // A tween just made already plays from its beginning.
    if (!fresh) tween_.Restart();
}

void TweenAnimation::Kill() {
    tween_.Kill();
}

void TweenAnimation::OnDestroyed() {
    tween_.Kill();
}

}  // namespace engine
