#pragma once

#include <vector>

#include "app/demo_builders.hpp"

// The demo's hammer and part-swap tasks: the pickup's and the bus's "Front"
// stages.
namespace app::demo {

// Three dents hammered out of the bonnet (a tap on the hint hand starts each
// step), then the bumper, grill, windscreen and tapes swapped as the camera
// moves from view to view.
std::vector<StageBuilder> PickupFrontTasks();

// The bumper, grill and lights fitted a tap each, the broken glass knocked
// out with the hammer, and three stickers scraped off.
std::vector<StageBuilder> BusFrontTasks();

}  // namespace app::demo
