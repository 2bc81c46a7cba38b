#pragma once

#include <string>
#include <vector>

#include "game/level/level_car.hpp"

namespace app {

// One vehicle of the bundled demo: the name the trace gives it, and its stages
// as the level manager holds them.
struct DemoVehicle {
    std::string name;
    LevelCar car;
};

// The bundled vehicle table, authored with the same template builders as the
// game's content. Both vehicles are first-model vehicles (the first two places
// of the table), laid out for the portrait phone screen under a main camera of
// size 5 at the origin.
std::vector<DemoVehicle> DemoVehicles();

}  // namespace app
