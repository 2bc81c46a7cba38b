/*
 * The gun's own active state serves as the task's switch: OnUpdate sets the stream from the press
 * only while the gun is active and enabled. Enabling and starting both switch the gun on, and
 * CompleteTask switches everything off before it tells the listeners.
 */
#include "game/tasks/global/foam_rinsing.hpp"

#include "game/tasks/global/task_support.hpp"
#include "game/tasks/global/tool_follower.hpp"

FoamRinsing::FoamRinsing() {
    RegisterOperation("WaterGunToggle", &FoamRinsing::WaterGunToggle);
    RegisterOperation("WaterGunParticlesToggle", &FoamRinsing::WaterGunParticlesToggle);
    RegisterOperation("CompleteTask", &FoamRinsing::CompleteTask);
}

void FoamRinsing::OnEnabled() {
    WaterGunToggle(true);
}

void FoamRinsing::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
    WaterGunToggle(true);
}

void FoamRinsing::OnUpdate() {
    const zTool* gun = waterGun.get();
    if (!gun || !gun->isActiveAndEnabled()) return;
    TaskSupport::SetActive(waterParticles, TaskSupport::IsPressedInPlay(TaskSupport::PressTest::Pressed));
}

void FoamRinsing::WaterGunToggle(bool value) {
    if (zTool* gun = waterGun.get()) gun->gameObject().SetActive(value);
}

void FoamRinsing::WaterGunParticlesToggle(bool value) {
    TaskSupport::SetActive(waterParticles, value);
}

void FoamRinsing::CompleteTask() {
    // The gun goes off first, so later updates return early and cannot show the stream again.
    WaterGunToggle(false);
    WaterGunParticlesToggle(false);
    // A listener may destroy this task, so the reference is tested before the base completion step
    // touches it.
    const engine::Ref<FoamRinsing> self(this);
    onStageCompleted.Invoke();
    if (self) zTask::OnTaskComplete(0);
}
