#pragma once

// Every sound a scene was asked to play, in order; nothing is heard, so tests
// and the demo trace read this instead.
//
//   const auto& plays = engine::AudioLog::Of(scene).plays();
//   plays.back().clip == "click";

#include <string>
#include <vector>

#include "engine/math/vector3.hpp"

namespace engine {

class Scene;

struct AudioPlay {
    enum class Kind { Play, OneShot, AtPoint };
    Kind kind;
    std::string clip;
    std::string source;  // the source's object name; empty for a play at a point
    float volume = 1.0f;
    bool muted = false;
    bool loop = false;
    Vector3 position;       // where the sound was (the source's object, or the point)
    double realTime = 0.0;  // the scene's real time when it started
};

class AudioLog {
public:
    static AudioLog& Of(Scene& scene);

    const std::vector<AudioPlay>& plays() const { return plays_; }
    void Record(AudioPlay play) { plays_.push_back(std::move(play)); }
    void Clear() { plays_.clear(); }

private:
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
