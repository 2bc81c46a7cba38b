/*
 * Serves the tyre rig's events: the first update settles the audio source that Sound() plays on,
 * and a registered operation adds the physics body.
 */
#include "game/tools/animation_events_for_tyre.hpp"

#include "engine/physics/rigidbody_2d.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"

AnimationEventsForTyre::AnimationEventsForTyre() {
    RegisterOperation("AddRigidBody2D", &AnimationEventsForTyre::AddRigidBody2D);
}

void AnimationEventsForTyre::OnFirstUpdate() {
    engine::AudioSource* own = GetComponent<engine::AudioSource>();
    // The object's own source replaces whatever the field held; one is added only when the object
    // has none.
    audioSource = own ? own : &gameObject().AddComponent<engine::AudioSource>();
}

void AnimationEventsForTyre::Sound(const engine::AudioClip& clip) {
    const AudioManager* audio = AudioManager::Instance();
    if (audio && audio->isSoundEnabled) PlayOnce(audioSource, clip);
}

void AnimationEventsForTyre::PlayHaptics() {
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateClick();
}

void AnimationEventsForTyre::AddRigidBody2D() {
    engine::GameObject* tyre = _TyreChange.get();
    // The component check makes a repeated event a no-op: the second call finds the first body.
    if (tyre && !tyre->GetComponent<engine::Rigidbody2D>()) tyre->AddComponent<engine::Rigidbody2D>();
}
