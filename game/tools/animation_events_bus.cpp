/*
 * Turns tyre rig events into a sound, the visibility of one object and a task step; references are
 * checked at the call, so an unset one doesn't stop the others.
 */
#include "game/tools/animation_events_bus.hpp"

#include "game/core/audio_manager.hpp"
#include "game/tasks/global/tyre_chnage_bus.hpp"

void AnimationEventsBus::Sound(const engine::AudioClip& clip) {
    AudioManager* audio = AudioManager::Instance();
    if (audio && clip) audio->Play(clip);
}

void AnimationEventsBus::PullTyreOut() {
    if (engine::GameObject* tyre = _TyreChange.get()) tyre->SetActive(true);
}

void AnimationEventsBus::PushTyreIn() {
    if (engine::GameObject* tyre = _TyreChange.get()) tyre->SetActive(false);
}

void AnimationEventsBus::removeCarTyre() {
    if (TyreChnageBus* task = tyreChanger.get()) task->PerformAction();
}
