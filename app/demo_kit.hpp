#pragma once

#include <vector>

#include "app/demo_builders.hpp"

// The demo's stages built from the drag-and-drop kit: tools the player drags
// by their own colliders through the main camera.
namespace app::demo {

// The pickup's cabin: a sponge scrubs two dash cards in turn; a grabber takes
// four pieces of trash down into the straw.
std::vector<StageBuilder> CabinTasks();

// The bus's battery: dragged by its strap into its socket and tapped home;
// then a cloth polishes three chrome smudges away.
std::vector<StageBuilder> BatteryTasks();

}  // namespace app::demo
