/*
 * Hooks the next-level button to a handler that advances the level manager, if there is one, and
 * then hides the button in either case.
 */
#include "game/screens/ui_gameplay.hpp"

#include "game/level/level_manager.hpp"

void UIGameplay::OnFirstUpdate() {
    if (engine::Button* next = btnNextLevel.get())
        next->onClick.AddListener(*this, &UIGameplay::BtnNextLevelClickHandler).Release();
}

void UIGameplay::BtnNextLevelClickHandler() {
    if (LevelManager* level = LevelManager::Instance()) level->NextLevel();
    HideNextLevelButton();
}

void UIGameplay::HideNextLevelButton() {
    if (engine::Button* next = btnNextLevel.get()) next->gameObject().SetActive(false);
}
