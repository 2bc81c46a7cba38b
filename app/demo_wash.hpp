#pragma once

#include <vector>

#include "app/demo_builders.hpp"

// The demo's washing, buffing and foam tasks: the bus's "Wash" and "Sides"
// stages, and the buffing that opens the pickup's "Paint" stage.
namespace app::demo {

// Insects sprayed off the windscreen, foam rinsed, dust blown, the floor
// vacuumed.
std::vector<StageBuilder> BusWashTasks();

// The sides buffed, then foamed.
std::vector<StageBuilder> BusSidesTasks();

// The pickup's body buffed with a water gun before it is painted.
void CarBuffTask(engine::GameObject& root, CarStage& stage);

}  // namespace app::demo
