#pragma once

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/tyre_rig_relay.hpp"

namespace Tarsk {

// The second family's car rig relay: its four sounds play once on the rig's
// own audio source whatever the sound switch says, removeCarTyre lets the
// task go on through onAnimComplete, and ApplyNewTyre folds the screws back
// in ("ScrewFolding" on the rig's animator). The source and the animator are
// taken from the rig's own object at its first update.
class AnimationEventsCheverlet : public TyreRigRelay {
public:
    engine::Hook<> onAnimComplete;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> animator;

    AnimationEventsCheverlet();

    void removeCarTyre() override { onAnimComplete.Invoke(); }
    void ApplyNewTyre();

protected:
    void OnFirstUpdate() override;
    void Sound(const engine::AudioClip& clip) override { PlayOnce(audioSource, clip); }
};

}  // namespace Tarsk
