/*
 * Finds a scene's play log through its module lookup.
 */
#include "engine/audio/audio_log.hpp"

#include "engine/core/scene.hpp"

namespace engine {

AudioLog& AudioLog::Of(Scene& scene) {
    return scene.Module<AudioLog>();
}

}  // namespace engine
