/*
 * Rebuilds the stage buttons from the level table each time the popup is enabled. OnEnabled sets
 * levelCurrent first, since both the stored-progress key and RenderButton depend on it. When there
 * is no level manager or the vehicle is outside the table, a warning is logged and the buttons are
 * switched off.
 */
#include "game/screens/ui_cleanlist.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "game/level/level_manager.hpp"

void UICleanlist::OnEnabled() {
    if (const LevelManager* level = LevelManager::Instance()) levelCurrent = level->levelCurrent;
    stageUnlock = engine::Prefs::GetInt(LevelManager::StageUnlockKey(levelCurrent), 0);
    RenderButton();
}

void UICleanlist::OnFirstUpdate() {
    Popup::CloseOnClick<UICleanlist>(btnClose.get());
}

void UICleanlist::RenderButton() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) {
        engine::Log::Warning("UICleanlist: no level manager, so no stage to list");
        SwitchAllOff();
        return;
    }
    const int vehicles = static_cast<int>(level->listLevelCar.size());
    // Must come before the lookup below: a negative index cast to size_t would become a huge one.
    if (levelCurrent < 0 || levelCurrent >= vehicles) {
        engine::Log::Warning("UICleanlist: vehicle " + std::to_string(levelCurrent) +
                             " is not in the table of " + std::to_string(vehicles) + " vehicles");
        SwitchAllOff();
        return;
    }
    const auto& stages = level->listLevelCar[static_cast<std::size_t>(levelCurrent)].listCarStage;
    const std::size_t n = stages.size();
    if (n > listBtnClean.size())
        engine::Log::Warning("UICleanlist: vehicle " + std::to_string(levelCurrent) + " has " +
                             std::to_string(n) + " stages and the list " +
                             std::to_string(listBtnClean.size()) +
                             " buttons; the stages past the last button are not listed");
    for (std::size_t i = 0; i < listBtnClean.size(); ++i) {
        btnClean* button = listBtnClean[i].get();
        if (!button) continue;
        // An earlier, longer vehicle may have left this button on, so surplus buttons are switched
        // off explicitly.
        if (i >= n) {
            button->gameObject().SetActive(false);
            continue;
        }
        button->gameObject().SetActive(true);
        button->SetData(stages[i].nameStage, stages[i].iconStage, levelCurrent, static_cast<int>(i));
        // Only neighbours are compared: names A, A, B leave buttons 0 and 2 on, while A, B, A
        // leaves all three. Each button keeps its stage's real index, so hiding one does not shift
        // the others.
        if (i > 0 && stages[i].nameStage == stages[i - 1].nameStage) button->gameObject().SetActive(false);
    }
}

void UICleanlist::SwitchAllOff() {
    for (const auto& entry : listBtnClean)
        if (btnClean* button = entry.get()) button->gameObject().SetActive(false);
}
