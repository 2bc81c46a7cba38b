/*
 * Fetches a clip by a bounds-checked index, so a short list costs a sound and not an out-of-range
 * read.
 */
#include "game/tools/lifter_clips.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace LifterClips {

engine::AudioClip At(const std::vector<engine::AudioClip>& clips, std::size_t index, const char* list,
                     const engine::Component& lifter, bool& warned) {
    if (index < clips.size()) return clips[index];
    // The flag is the caller's: lists that share it share one warning.
    if (!warned) {
        warned = true;
        engine::Log::Warning("lifter \"" + lifter.gameObject().name() + "\": " + list + " holds " +
                             std::to_string(clips.size()) + " clips, fewer than " +
                             std::to_string(kAuthored) + "; the missing ones stay silent");
    }
    return {};
}

}  // namespace LifterClips
