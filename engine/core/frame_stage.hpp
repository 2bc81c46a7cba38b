#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The stages of a frame that subsystems outside the core plug into. The frame
// runs, in this fixed order:
//   Input → work posted from other threads → FixedStep (0..n times) → start pass
//   → per-frame steps → timed sequences → calls by name → Tweens → Animators
//   → after-frame steps → deferred destroys → StoreFlush.
enum class FrameStage {
    Input,       // delta: real seconds
    FixedStep,   // called once per fixed step due this frame; delta: the fixed step
    Tweens,      // delta: game seconds (real-time tweens read Time::unscaledDeltaTime)
    Animators,   // delta: game seconds
    StoreFlush,  // delta: real seconds
};

using SystemUpdate = std::function<void(double delta)>;
using SystemId = std::uint64_t;

}  // namespace engine
