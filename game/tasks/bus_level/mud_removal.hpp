#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/water_jet.hpp"
#include "game/tools/z_tool.hpp"

namespace Quillon::Velvane::BusLevel {

// Mud washed off the bus: the gun is put away when the task is switched on and
// handed over by authored wiring (WaterGunToggle(true)); cleaning part 0 ends
// the task at once, other parts change nothing. The delayed "NextTask" and
// "ShowAd" calls reach operations that do nothing; no advertisement is shown.
//
// Starts once, at its first update (the base start step).
class MudRemoval : public zTask {
public:
    static constexpr int kLastPart = 0;

    engine::Ref<zTool> waterGun;
    engine::Ref<engine::GameObject> waterParticles;  // the jet
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Ref<engine::GameObject> cargoBackBumper;  // shown by ReplaceBackBumper

    MudRemoval();

    void StartTask(CarStage* stage) override;
    // The gun's object: switched off, the gun is out of view.
    void WaterGunToggle(bool value);
    void WaterGunParticlesToggle(bool value);
    void SetMudPart(int partID);
    // onStageCompleted, then the task completes through the stage.
    void taskCompletionEvent();
    void ChangeTask(float delay);
    void showInterstitial(float delay);
    void ReplaceBackBumper();
    void BackRewardedView();

protected:
    // Replaces the base enable step: gun and jet off, no start, no camera move.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Reached by calls by name; both do nothing.
    void NextTask();
    void ShowAd();

    WaterJet jet_;
};

}  // namespace Quillon::Velvane::BusLevel
