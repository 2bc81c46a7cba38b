#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/audio_manager.hpp"

namespace tools_test {

// The scene's sound manager with its one-shot source, under a sound switch
// stored before it starts (it reads the switch at its first update).
inline AudioManager& AddAudioManager(engine::Scene& scene, bool soundOn) {
    engine::Prefs::SetInt("isSoundEnabled", soundOn ? 1 : 0);
    auto& object = scene.CreateObject("AudioManager");
    auto& manager = object.AddComponent<AudioManager>();
    manager.audioSource = &object.AddComponent<engine::AudioSource>();
    return manager;
}

// The clips the scene was asked to play, in order, as "clip@source".
inline std::vector<std::string> Played(engine::Scene& scene) {
    std::vector<std::string> out;
    for (const engine::AudioPlay& play : engine::AudioLog::Of(scene).plays())
        out.push_back(play.clip + "@" + play.source);
    return out;
}

}  // namespace tools_test
