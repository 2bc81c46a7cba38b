#pragma once

#include "game/tasks/global/end_of_vehicle_task.hpp"

// The closing task of the bus: confetti, horn, engine, then the next stage.
class RewardedAtBusEnd final : public EndOfVehicleTask {};
