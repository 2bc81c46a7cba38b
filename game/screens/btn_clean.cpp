/*
 * Fills one stage entry, decides from stored progress whether it can be played, and on a tap
 * starts the stage and swaps the list and home screens for gameplay.
 */
#include "game/screens/btn_clean.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/click_feedback.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"

void btnClean::SetData(const std::string& name, const engine::Sprite& icon, int car, int stage) {
    carId = car;
    stageId = stage;
    if (engine::Text* caption = nameStage.get()) caption->SetText(name);
    if (engine::Image* picture = iconStage.get()) picture->SetSprite(icon);
    // Dropped before the button is looked up, so the old handler goes even when there is no button
    // to attach a new one to.
    play_.Reset();
    if (engine::Button* button = btnPlay.get()) play_ = button->onClick.AddListener(*this, &btnClean::Play);
    SetView();
}

void btnClean::SetView() {
    const int unlocked = engine::Prefs::GetInt("LevelUnlock", 0);
    const int furthest = engine::Prefs::GetInt(LevelManager::StageUnlockKey(carId), 0);
    // With unlocked 2 and furthest 3, vehicle 1 is playable at every stage, vehicle 2 at stages up
    // to 3, and vehicle 3 not at all.
    const bool playable = carId < unlocked || (carId == unlocked && stageId <= furthest);
    if (engine::Button* button = btnPlay.get()) button->gameObject().SetActive(playable);
    if (engine::GameObject* lock = objLock.get()) lock->SetActive(!playable);
}

// The stage starts while the list is still shrinking; the list gives play
// back when it has closed, by which time the stage has set it on already.
void btnClean::Play() {
    PlayClickFeedback();
    if (LevelManager* level = LevelManager::Instance()) {
        level->PlaytLevelStage(carId, stageId);
    } else {
        // A missing manager is only logged; the screens below still change.
        engine::Log::Warning("btnClean: no level manager to start stage " + std::to_string(stageId) +
                             " of vehicle " + std::to_string(carId));
    }
    UICleanlist::Hide();
    UIGameplay::Show();
    UIHome::Hide();
}
