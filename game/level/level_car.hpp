#pragma once

#include <vector>

#include "game/level/clean_list.hpp"

// One vehicle: its stages in play order.
struct LevelCar {
    std::vector<CleanList> listCarStage;
};
