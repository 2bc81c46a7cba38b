#include "game/screens/item_level.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"

void ItemLevel::OnEnabled() {
    engine::Button* button = _btnSelect.get();
    if (!button || select_) return;
    select_ = button->onClick.AddListener(*this, &ItemLevel::BtnSelectClickHandler);
}

void ItemLevel::OnDisabled() {
    select_.Reset();
}

void ItemLevel::Init(int level_) {
    level = level_;
    if (engine::Text* caption = _levelText.get()) caption->SetText("Level " + std::to_string(level + 1));
    if (engine::GameObject* look = _unlock.get()) look->SetActive(true);
    if (engine::GameObject* look = _lock.get()) look->SetActive(false);
}

void ItemLevel::BtnSelectClickHandler() {
    const int vehicle = level;
    UIHome::Hide();
    UIGameplay::Show();
    // The button of a vehicle finished just before going home would start the
    // vehicle after that one in place of the vehicle chosen here; the level
    // manager's start cancels the step that would have hidden it.
    if (UIGameplay* gameplay = UIGameplay::Instance()) gameplay->HideNextLevelButton();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->PlaytLevelStage(vehicle, -1);
    } else {
        engine::Log::Error("ItemLevel: no level manager to start vehicle " + std::to_string(vehicle));
    }
}
