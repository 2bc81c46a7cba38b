/*
 * Ties an audio source to the sound switch through one private step, run at enable and on a bus
 * event, with the subscription held as a field from creation to destruction.
 */
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/ref.hpp"
#include "game/core/game_event.hpp"

// Keeps its object's own audio source muted or playing with the sound switch.
class AudioSourceController : public engine::Component {
public:
    // While sound is on, each status update calls Play, so re-enabling the object does too; false
    // leaves only the mute flag managed.
    bool _isAutoPlay = true;
    bool isAdDelay = false;

    void OnChange(GameEvent param);
    void ToggleMute(bool) {}
    void ChangeAudioState() {}

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateStatus(); }
    void OnDestroyed() override;

private:
    void UpdateStatus();

    engine::Ref<engine::AudioSource> audioSource;
    engine::Connection soundChanged_;
};
