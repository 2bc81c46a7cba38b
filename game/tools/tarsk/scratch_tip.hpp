#pragma once

#include "engine/math/vector3.hpp"
#include "engine/scratch/scratch_mask.hpp"

namespace Tarsk::ScratchTip {

// Scratches `mask` with pressure 1 where a tool's tip shows on the screen:
// the screen point back into the world through the mask's own camera, then
// into the pixels of the mask's sprite. Nothing happens without a camera or a
// sprite renderer.
void ScratchAt(engine::ScratchMask& mask, const engine::Vector3& screenPoint);

}  // namespace Tarsk::ScratchTip
