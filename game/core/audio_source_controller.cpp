/*
 * Applies the game's sound switch to one audio source: creation finds the source and subscribes to
 * the bus, and then enabling and each ChangeSound lead to UpdateStatus.
 */
#include "game/core/audio_source_controller.hpp"

#include "game/core/audio_manager.hpp"
#include "game/core/eventon.hpp"

void AudioSourceController::OnCreated() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    soundChanged_ = Eventon<GameEvent>::EventStatic.Add(*this, &AudioSourceController::OnChange);
}

void AudioSourceController::OnDestroyed() {
    soundChanged_.Reset();
}

void AudioSourceController::OnChange(GameEvent param) {
    if (param == GameEvent::ChangeSound) UpdateStatus();
}

void AudioSourceController::UpdateStatus() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (!AudioManager::SoundOn()) {
        // Muting does not stop playback; the early return only keeps autoplay from starting.
        source->SetMute(true);
        return;
    }
    source->SetMute(false);
    if (_isAutoPlay) source->Play();
}
