/*
 * Runs washing passes around isTaskActive: StartTask sets it, Complete clears it. The jet's
 * connection follows enable and disable instead, so it outlasts a single pass.
 */
#include "game/tasks/bus_level/moss_removal.hpp"

#include "game/core/extension.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::BusLevel {

namespace {

constexpr float kNextPassDelay = 1.0f;

}  // namespace

void MossRemoval::OnEnabled() {
    if (ScratchController* controller = _scratchController.get()) controller->SetEnabled(true);
    jet_.Connect(waterGun, waterParticles, "BusLevel.MossRemoval");
}

void MossRemoval::OnDisabled() {
    jet_.Disconnect();
}

void MossRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    isTaskActive = true;
    taskProgress = 0.0f;
    onStageStarted.Invoke();
}

void MossRemoval::WaterGunToggle(bool value) {
    if (zTool* gun = waterGun.get()) gun->SetEnabled(value);
}

void MossRemoval::WaterGunParticlesToggle(bool value) {
    TaskSupport::SetActive(waterParticles, value);
}

void MossRemoval::Complete() {
    if (!isTaskActive) return;
    // Cleared before the hook, so a listener that calls Complete again returns at once.
    isTaskActive = false;
    onStageCompleted.Invoke();
    WaterGunToggle(false);
    WaterGunParticlesToggle(false);
}

void MossRemoval::Next() {
    // Does nothing when no pass is active, yet the next one is still scheduled.
    Complete();
    LoadTaskWIthDelay();
}

void MossRemoval::LoadTaskWIthDelay() {
    Extension::StartDelayAction(*this, kNextPassDelay, [this] {
        // The stage is looked up when the delay ends; if it is gone by then, no pass starts.
        if (CarStage* stage = _stage.get()) StartTask(stage);
    });
}

}  // namespace Quillon::Velvane::BusLevel
