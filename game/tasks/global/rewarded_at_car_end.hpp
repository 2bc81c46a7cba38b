#pragma once

#include "game/tasks/global/end_of_vehicle_task.hpp"

// The closing task of a car: confetti, horn, engine, then the next stage.
class RewardedAtCarEnd final : public EndOfVehicleTask {};
