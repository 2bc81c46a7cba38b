/*
 * Forwards named events to the audio and vibrate managers, looking up the manager at the call, so
 * an event that finds no instance is dropped.
 */
#include "game/tools/animation_event.hpp"

#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"

AnimationEvent::AnimationEvent() {
    // Events find an operation by this string, so renaming it breaks content using the old name.
    RegisterOperation("PlayAudio", &AnimationEvent::PlayAudio);
    RegisterOperation("Vibrate", &AnimationEvent::Vibrate);
    RegisterOperation("VibrateNormal", &AnimationEvent::VibrateNormal);
}

void AnimationEvent::PlayAudio(const engine::AudioClip& audio) {
    if (AudioManager* manager = AudioManager::Instance()) manager->Play(audio);
}

void AnimationEvent::Vibrate() {
    if (VibrateManager* manager = VibrateManager::Instance()) manager->VibrateCoin();
}

void AnimationEvent::VibrateNormal() {
    Vibrate();
}
