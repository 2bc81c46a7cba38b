#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/tyre_rig_relay.hpp"

namespace Tarsk {

// The second family's bus rig relay: of the sounds only the drill plays, once
// on the rig's own audio source (taken at its first update), whatever the
// sound switch says; OnAnimCompleteHandle lets the task go on through
// onAnimComplete. Every other rig event does nothing.
class AnimationEventsBus : public TyreRigRelay {
public:
    engine::Hook<> onAnimComplete;
    engine::Ref<engine::GameObject> _TyreChange;  // not used
    engine::Ref<engine::AudioSource> audioSource;

    AnimationEventsBus();

    void PlayScrewSound() override {}
    void PlayTyreSound() override {}
    void PlayTyreChangeSound() override {}
    void OnAnimCompleteHandle() { onAnimComplete.Invoke(); }

protected:
    void OnFirstUpdate() override { audioSource = TakeOwn<engine::AudioSource>("audio source"); }
    void Sound(const engine::AudioClip& clip) override { PlayOnce(audioSource, clip); }
};

}  // namespace Tarsk
