#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/tyre_rig_relay.hpp"

// The car tyre rig's relay: sounds play once on the rig's own audio source
// (taken, or added, at its first update) while the sound switch is on, the
// haptics are the click, and AddRigidBody2D lets the old tyre fall by giving
// it one dynamic body. Whatever is not set is skipped.
class AnimationEventsForTyre : public TyreRigRelay {
public:
    engine::Ref<engine::GameObject> _TyreChange;
    engine::Ref<engine::AudioSource> audioSource;

    AnimationEventsForTyre();

    void AddRigidBody2D();
    void PlayHaptics() override;

protected:
    void OnFirstUpdate() override;
    void Sound(const engine::AudioClip& clip) override;
};
