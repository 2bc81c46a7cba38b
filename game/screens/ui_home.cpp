/*
 * Each time the home screen is enabled, switches on the level manager's base camera and then sets
 * up the vehicle items by table index. Without a level manager the items stay as they were.
 */
#include "game/screens/ui_home.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/level/level_manager.hpp"

void UIHome::OnEnabled() {
    LevelManager* levels = LevelManager::Instance();
    if (levels)
        if (engine::GameObject* camera = levels->cameraBase.get()) camera->SetActive(true);
    UpdateItems();
}

void UIHome::UpdateItems() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels) {
        engine::Log::Warning("UIHome: no level manager, so no vehicle to list");
        return;
    }
    const std::size_t vehicles = levels->listLevelCar.size();
    if (itemLevels.size() < vehicles)
        engine::Log::Warning("UIHome: " + std::to_string(itemLevels.size()) + " items for " +
                             std::to_string(vehicles) +
                             " vehicles; the vehicles past the last item get none");
    // Stops at the shorter list: 10 vehicles with 8 items set up items 0 to 7.
    for (std::size_t i = 0; i < vehicles && i < itemLevels.size(); ++i) {
        ItemLevel* item = itemLevels[i].get();
        if (!item) continue;
        item->gameObject().SetActive(true);
        item->Init(static_cast<int>(i));
    }
}
