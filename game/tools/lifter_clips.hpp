#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace LifterClips {

// Every lifter list holds at least this many clips in authored data.
inline constexpr std::size_t kAuthored = 3;

// The clip at `index` of one of a lifter's authored lists. A list too short
// for it gives no clip (silence), and the first such gap of a lifter is
// reported once, through `warned`, naming the list and the lifter's object.
engine::AudioClip At(const std::vector<engine::AudioClip>& clips, std::size_t index, const char* list,
                     const engine::Component& lifter, bool& warned);

}  // namespace LifterClips
