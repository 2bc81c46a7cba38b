#pragma once

#include "engine/core/component.hpp"

namespace engine {

// An emitter that plays until stopped. Nothing is emitted headless; the system
// keeps whether it plays and how often it was started. A play-on-enable system
// (the default) starts from the beginning whenever it becomes active and
// enabled, so switching its object off and on restarts it; becoming inactive
// or disabled stops it.
class ParticleSystem : public Component {
public:
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }

    // Starts from the beginning, also while already playing. On an inactive
    // object or a disabled system it does nothing, as nothing could emit.
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // How many times the system started, for tests and the demo trace.
    int playCount() const { return playCount_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool playOnEnable_ = true;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace engine
