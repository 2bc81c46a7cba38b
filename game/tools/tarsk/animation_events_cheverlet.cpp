/*
 * Registers ApplyNewTyre by name and fetches the rig's own components at the first update.
 */
#include "game/tools/tarsk/animation_events_cheverlet.hpp"

namespace Tarsk {

AnimationEventsCheverlet::AnimationEventsCheverlet() {
    RegisterOperation("ApplyNewTyre", &AnimationEventsCheverlet::ApplyNewTyre);
}

void AnimationEventsCheverlet::OnFirstUpdate() {
    audioSource = TakeOwn<engine::AudioSource>("audio source");
    animator = TakeOwn<engine::Animator>("animator");
}

void AnimationEventsCheverlet::ApplyNewTyre() {
    // While the reference is empty, as before the first update, the event does nothing.
    if (engine::Animator* a = animator.get()) a->Play("ScrewFolding");
}

}  // namespace Tarsk
