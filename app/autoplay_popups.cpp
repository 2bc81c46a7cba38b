#include <variant>

#include "app/autoplay.hpp"
#include "app/game_scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/z_task.hpp"
#include "game/rewards/canvas_reward.hpp"
#include "game/screens/switch_on.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"

namespace app {
namespace {

using Popup = PopupVisits::Popup;

// Game seconds the player spends at the store page before coming back.
constexpr double kAtTheStorePage = 1.0;
constexpr int kVibration = 2;
constexpr double kBeforeClosingAgain = 1.0;

bool Shown(const engine::Component* c) {
    return c && c->gameObject().activeInHierarchy();
}

template <class T>
bool IsOpen() {
    const T* screen = T::Instance();
    const UIManager* manager = UIManager::Instance();
    return screen && manager && manager->IsOpen(*screen);
}

// The panel has popped in all the way: a player taps what has come to rest.
template <class T>
bool PoppedIn() {
    const engine::GameObject* main = T::Instance()->main.get();
    return !main || main->transform().localScale().x >= 0.999f;
}

// A first-model stage has only just begun: its first task without a part
// choice is on screen. A part choice's panel lies above the popups, and a
// second-model part answers taps through them, so neither is a moment to
// open one.
bool AtItsStart(const CarStage& stage, const LevelManager& level) {
    if (level.levelCurrent > 1) return false;
    for (const auto& entry : stage._tasks) {
        const zTask* task = entry.get();
        if (!task || task->gameObject().GetComponentInChildren<CanvasReward>(true)) continue;
        return task == stage.currentTask.get() && Shown(task);
    }
    return false;
}

// Faded out while the player works, the bar lets taps through.
bool TakesTaps(const TopBar& bar) {
    const engine::CanvasGroup* group = bar.canvasGroup.get();
    return Shown(&bar) && (!group || (group->blocksRaycasts() && group->alpha() >= 0.999f));
}

switch_ON* VibrationSwitch(const UISetting& setting) {
    for (switch_ON* s : setting.gameObject().GetComponentsInChildren<switch_ON>())
        if (s->id == kVibration) return s;
    return nullptr;
}

}  // namespace

bool Autoplay::VisitPopups() {
    PopupVisits& v = popups_;
    const double now = engine::Time::timeAsDouble();
    if (v.backAt >= 0.0) {
        if (now < v.backAt) return true;
        v.backAt = -1.0;
        game_.scene.SetFocus(true);
    }
    // The store page takes the player out of the game.
    const auto& calls = game_.services.device.Calls();
    bool leftForTheStore = false;
    for (; v.deviceCalls < calls.size(); ++v.deviceCalls)
        leftForTheStore |= std::holds_alternative<services::UrlOpened>(calls[v.deviceCalls]);
    if (leftForTheStore) {
        game_.scene.SetFocus(false);
        v.backAt = now + kAtTheStorePage;
        return true;
    }
    return v.open != Popup::None ? UsePopup() : OpenPopupAtStageStart();
}

// One tap at a time, each once the panel has come to rest; then the player
// waits for the popup to shrink away.
// The popup's planned taps, one at a time and each once its panel has come
// to rest; then it closes by itself. One that is still there a second after
// the last tap (a tap that did not take) is closed by its own button.
bool Autoplay::UsePopup() {
    PopupVisits& v = popups_;
    const engine::Component* tap = nullptr;
    const engine::Component* closer = nullptr;
    bool atRest = true;
    switch (v.open) {
        case Popup::StageList:
            if (const UICleanlist* list = IsOpen<UICleanlist>() ? UICleanlist::Instance() : nullptr) {
                atRest = PoppedIn<UICleanlist>();
                closer = list->btnClose.get();
                const btnClean* first = list->listBtnClean.empty() ? nullptr : list->listBtnClean[0].get();
                if (v.taps == 0) tap = first && Shown(first->btnPlay.get()) ? first->btnPlay.get() : closer;
            }
            break;
        case Popup::Settings:
            if (const UISetting* setting = IsOpen<UISetting>() ? UISetting::Instance() : nullptr) {
                atRest = PoppedIn<UISetting>();
                closer = setting->btnBack.get();
                const switch_ON* vibration = VibrationSwitch(*setting);
                const int switchTaps = vibration ? 2 : 0;  // off, then on again
                if (v.taps < switchTaps)
                    tap = vibration;
                else if (v.taps == switchTaps)
                    tap = closer;
            }
            break;
        case Popup::Rating:
            if (const UIRateus* rating = IsOpen<UIRateus>() ? UIRateus::Instance() : nullptr) {
                atRest = PoppedIn<UIRateus>();
                closer = rating->btnClose.get();
                if (v.taps == 0) tap = rating->listStar.empty() ? closer : rating->listStar.back().get();
            }
            break;
        case Popup::None:
            return false;
    }
    if (!closer) {
        v.open = Popup::None;
        return false;
    }
    if (!atRest) return true;
    const double now = engine::Time::timeAsDouble();
    if (!tap && now - v.lastTapAt >= kBeforeClosingAgain) tap = closer;
    if (tap) {
        TapUi(*tap);
        ++v.taps;
        v.lastTapAt = now;
    }
    return true;
}

bool Autoplay::OpenPopupAtStageStart() {
    PopupVisits& v = popups_;
    const LevelManager* level = game_.levelManager;
    CarStage* stage = level ? level->tempStage.get() : nullptr;
    if (!stage || stage == v.lookedAt.get() || !AtItsStart(*stage, *level)) return false;
    const UIGameplay* gameplay = UIGameplay::Instance();
    TopBar* bar = gameplay ? gameplay->topBar.get() : nullptr;
    if (!Shown(gameplay) || !bar || !TakesTaps(*bar) || IsOpen<UINoInternet>()) return false;
    v.lookedAt = stage;
    if (v.firstVehicle < 0) v.firstVehicle = level->levelCurrent;

    const engine::Button* opener = nullptr;
    const auto& stages = level->listLevelCar[static_cast<std::size_t>(level->levelCurrent)].listCarStage;
    const bool lastStage = level->stageCurrent == static_cast<int>(stages.size()) - 1;
    if (!v.ratingDone && level->levelCurrent != v.firstVehicle) {
        v.ratingDone = true;
        // Rated in an earlier run: the button is gone, and so is the visit.
        if (Shown(bar->_btnRate.get())) {
            v.open = Popup::Rating;
            opener = bar->_btnRate.get();
        }
    } else if (!v.listDone && lastStage) {
        v.listDone = true;
        v.listedAt = stage;
        v.open = Popup::StageList;
        opener = bar->_btnClearnList.get();
    } else if (v.listDone && !v.settingsDone && lastStage && stage != v.listedAt.get()) {
        v.settingsDone = true;
        v.open = Popup::Settings;
        opener = bar->_btnSetting.get();
    }
    if (!opener) return false;
    v.taps = 0;
    TapUi(*opener);
    return true;
}

}  // namespace app
