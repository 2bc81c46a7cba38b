#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/behaviour_watch.hpp"
#include "app/demo_wallet.hpp"
#include "app/kit_watch.hpp"
#include "app/observer_popups.hpp"
#include "app/rewards_watch.hpp"
#include "app/trace.hpp"
#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "game/level/car_reward.hpp"

class CarStage;
class CanvasReward;
class zTask;
namespace Tarsk {
class CarTask;
}

namespace app {

class GameScene;

// Watches a launch the way a player would, from what can be seen: the open
// screens, the running stage and task, the progress, part choices, the
// next-level button, the ads and analytics the stand-ins were asked for, and
// the game's own log. It turns each change into one trace line and keeps the
// counts of the summary.
class Observer {
public:
    Observer(GameScene& game, Trace& trace);
    ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    // Reads the state after a frame.
    void AfterFrame();

    int vehiclesRestored() const { return vehiclesRestored_; }
    int stagesDone() const { return stagesDone_; }
    int adsShown() const { return adsShown_; }
    int analyticsEvents() const { return analyticsEvents_; }
    int partsChosen() const { return partsChosen_; }
    // US dollars of ad revenue reported in this run.
    double adRevenue() const { return popups_.revenue; }

    // Where the running road is, for a report on a stuck vehicle.
    std::string Whereabouts() const;

    // "vehicle 1 (Pickup)".
    std::string VehicleName(int vehicle) const;

private:
    void OnLog(const engine::LogEntry& entry);
    void Say(const std::string& text);
    void WatchScreens();
    void WatchStage();
    void WatchTask(CarStage& stage);
    void WatchCarTask(CarStage& stage);
    void ReadTaskEnd(CarStage& stage);
    // The level manager is letting the stage go.
    void LetGo(CarStage& stage);
    // The watched task is over; with `stageThrough`, so is its stage.
    void EndWatchedTask(bool stageThrough);
    void TaskDone();
    void StageDone();
    void TaskStarted(engine::Component& task, int index);
    void WatchProgress(CarStage& stage);
    // Says so each time `progress` passes the next quarter of the running task.
    void ReportProgress(float progress);
    void WatchPartChoice();
    // The second model's choices, as the running vehicle's stored list changes.
    void WatchCarRewards();
    void WatchNextLevelButton();
    void WatchAds();
    void WatchAnalytics();
    // The stage list, settings and rating popups, the store page, the rating
    // button and the ads' earnings.
    void WatchPopups();
    void NotePopupLine(const std::string& text);
    void WatchStorePage();
    void WatchRevenue();
    std::string StageName(int vehicle, int stage) const;
    std::string TaskName(std::size_t index) const;
    // Vehicles past the first two run the second task model.
    bool SecondModel() const { return stageVehicle_ > 1; }

    GameScene& game_;
    Trace& trace_;
    int sink_ = 0;
    BehaviourWatch behaviours_{[this](const std::string& text) { Say(text); }};

    std::vector<std::string> screens_;

    engine::Ref<CarStage> stage_;
    int stageVehicle_ = -1;
    int stageIndex_ = -1;
    int lastVehicle_ = -1;
    bool stageDone_ = false;

    engine::Ref<engine::Component> task_;
    int taskIndex_ = -1;
    KitWatch kit_{[this](const std::string& text) { Say(text); }};
    RewardsWatch rewards_{[this](const std::string& text) { Say(text); }};
    // A second-model task says it is done through its completion hook.
    engine::Connection taskCompleted_;
    float nextProgressMark_ = 0.25f;
    bool progressReset_ = false;

    engine::Ref<CanvasReward> choice_;
    std::string choiceKey_;
    bool choiceCleared_ = false;
    bool choiceReported_ = false;

    std::vector<CarReward> carRewards_;
    int carRewardsVehicle_ = -1;

    bool nextLevelShown_ = false;
    std::size_t adCalls_ = 0;
    std::size_t analyticsCalls_ = 0;

    int vehiclesRestored_ = 0;
    int stagesDone_ = 0;
    int adsShown_ = 0;
    int analyticsEvents_ = 0;
    int partsChosen_ = 0;
    PopupWatch popups_;
    demo::WalletWatch wallet_{[this](const std::string& text) { Say(text); }};
};

}  // namespace app
