/*
 * Drives the wash with isTaskActive: enabling resets the mask, starts the task and connects the
 * jet, and Complete ends it. StartTask and Complete show and hide the gun through the same
 * WaterJet call. Asking the stage for its next task is a separate step, Next.
 */
#include "game/tasks/level2/moss_removal.hpp"

#include "engine/scratch/scratch_mask.hpp"
#include "game/core/extension.hpp"
#include "game/level/car_stage.hpp"

namespace Quillon::Velvane::Level2 {

namespace {

constexpr float kRestartDelay = 1.0f;

}  // namespace

void MossRemoval::OnEnabled() {
    if (ScratchController* controller = _scratchController.get())
        if (engine::ScratchMask* mask = controller->GetComponent<engine::ScratchMask>())
            mask->ResetProgress();
    StartTask(nullptr);
    jet_.Connect(waterGun, waterParticles, "Level2.MossRemoval");
}

void MossRemoval::OnDisabled() {
    jet_.Disconnect();
}

void MossRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    isTaskActive = true;
    onStageStarted.Invoke();
    WaterJet::HoldGun(waterGun, waterParticles, true);
}

void MossRemoval::OnUpdate() {
    zTask::OnUpdate();
    if (!isTaskActive || isCompleted) return;
    if (const ScratchController* controller = _scratchController.get()) taskProgress = controller->percentage;
    if (taskProgress >= REQUIRED_PROGRESS) Complete();
}

void MossRemoval::Complete() {
    if (!isTaskActive || isCompleted) return;
    // Cleared before the hook is raised, so a listener that calls Complete again returns at the
    // guard above.
    isTaskActive = false;
    onStageCompleted.Invoke();
    WaterJet::HoldGun(waterGun, waterParticles, false);
}

void MossRemoval::Next() {
    if (CarStage* stage = _stage.get()) stage->LoadNextTask();
}

void MossRemoval::LoadTaskWIthDelay() {
    // The stage is looked up when the delay ends; without one by then, nothing starts.
    Extension::StartDelayAction(*this, kRestartDelay, [this] {
        if (CarStage* stage = _stage.get()) StartTask(stage);
    });
}

}  // namespace Quillon::Velvane::Level2
