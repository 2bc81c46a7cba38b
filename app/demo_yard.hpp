#pragma once

#include "engine/core/game_object.hpp"
#include "game/level/car_stage.hpp"

// The demo's washes with the water gun, the yard's trash and tree, and the
// send-off that closes each vehicle, as stage builders for the vehicle table.
namespace app::demo {

// The pickup's yard: three pieces of trash thrown off one marked piece at a
// time, then the old tree pulled out; the moss washed off; the mud washed off
// in two parts, the gun given back by a view after each.
void YardTrashTask(engine::GameObject& root, CarStage& stage);
void YardMossTask(engine::GameObject& root, CarStage& stage);
void YardMudTask(engine::GameObject& root, CarStage& stage);

// The bus's roof: moss washed off, then mud with a gun handed over at the start.
void RoofMossTask(engine::GameObject& root, CarStage& stage);
void RoofMudTask(engine::GameObject& root, CarStage& stage);

// The last task of each vehicle: a tap on the vehicle sends it off.
void PickupSendOffTask(engine::GameObject& root, CarStage& stage);
void BusSendOffTask(engine::GameObject& root, CarStage& stage);

}  // namespace app::demo
