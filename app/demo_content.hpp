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
// game's content. The first two places of the table run the first task model,
// the later ones the second; all are laid out for the portrait phone screen
// under a main camera of size 5 at the origin, and a vehicle that moves the
// main camera puts it back there before it ends.
std::vector<DemoVehicle> DemoVehicles();

}  // namespace app
