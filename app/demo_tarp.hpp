#pragma once

#include "engine/core/game_object.hpp"
#include "game/level/car_stage.hpp"

// The demo's stroked and hung tasks, each idling the vehicle's engine from the
// task's start to its end, as stage builders for the vehicle table.
namespace app::demo {

// A tarp over the pickup, stroked up off it; lifted past the dashboard fan, it
// sets the fan spinning.
void TarpTask(engine::GameObject& root, CarStage& stage);

// A strap hung between two hooks in the bus (one end on the left hook's body,
// the other on its point in the world), ended by a tap on its buckle.
void StrapTask(engine::GameObject& root, CarStage& stage);

}  // namespace app::demo
