#pragma once

#include <memory>
#include <string>

#include "engine/core/prefab.hpp"
#include "engine/render/sprite.hpp"

// One stage entry of a vehicle: the stage template and what the stage list shows.
struct CleanList {
    int idStage = 0;
    std::string nameStage;
    engine::Sprite iconStage;
    std::shared_ptr<const engine::Prefab> carStage;  // its root carries a CarStage
};
