/*
 * Shows a buffing machine at enable and lets the update move it once StartTask has set
 * _isTaskActive. Two paths lead to onStageCompleted: SetMudPart raises it at once and then
 * completes through the base, while ChangeTask puts the tool away first and raises it from a
 * delayed sequence.
 */
#include "game/tasks/bus_level/bus_side_buff.hpp"

#include "engine/render/camera.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::BusLevel {

BusSideBuff::BusSideBuff() {
    RegisterOperation("WaterGunParticlesToggle", &BusSideBuff::WaterGunParticlesToggle);
    RegisterOperation("WaterGunToggle", &BusSideBuff::WaterGunToggle);
    RegisterOperation("SetMudPart", &BusSideBuff::SetMudPart);
    RegisterOperation("ChangeTask", &BusSideBuff::ChangeTask);
}

void BusSideBuff::OnEnabled() {
    _isTaskActive = false;
    WaterGunToggle(true);
    WaterGunParticlesToggle(false);
}

void BusSideBuff::StartTask(CarStage* stage) {
    // The base start is not called; the stage is kept here for ChangeTask to test.
    _currentStage = stage;
    _isTaskActive = true;
    onStageStarted.Invoke();
}

void BusSideBuff::OnUpdate() {
    if (!_isTaskActive) return;
    follower_.Step(engine::Camera::main(), buffMachine, buffParticles, &_mousePosition);
}

void BusSideBuff::WaterGunParticlesToggle(bool value) {
    TaskSupport::SetActive(buffParticles, value);
}

void BusSideBuff::WaterGunToggle(bool value) {
    TaskSupport::SetActive(buffMachine, value);
}

void BusSideBuff::SetMudPart(int partID) {
    if (partID != 0) return;
    // A listener may destroy this task; the reference is then empty and the base call is skipped.
    const engine::Ref<BusSideBuff> self(this);
    onStageCompleted.Invoke();
    if (self) zTask::OnTaskComplete(0);
}

void BusSideBuff::ChangeTask(float delay) {
    _isTaskActive = false;
    WaterGunToggle(false);
    WaterGunParticlesToggle(false);
    if (_currentStage) StartSequence(ChangeTaskWithDelay(delay));
}

engine::Sequence BusSideBuff::ChangeTaskWithDelay(float delay) {
    co_await engine::Wait::Seconds(delay);
    onStageCompleted.Invoke();
}

}  // namespace Quillon::Velvane::BusLevel
