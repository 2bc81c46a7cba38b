#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

// A general relay for animation events: a clip the event carries through the
// sound manager (so it follows the sound switch), and the coin vibration.
// Each operation does nothing when its manager is not in the scene.
class AnimationEvent : public engine::Component {
public:
    AnimationEvent();

    void PlayAudio(const engine::AudioClip& audio);
    void Vibrate();
    // The same pattern as Vibrate.
    void VibrateNormal();
};
