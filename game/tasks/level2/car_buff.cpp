/*
 * Lets a gun follow the pointer while _isTaskActive is set. OnEnabled shows the gun with its
 * particles off, StartTask opens the gate that OnUpdate checks, and ChangeTask closes it and hides
 * both parts before the completion hook is raised.
 */
#include "game/tasks/level2/car_buff.hpp"

#include "engine/render/camera.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::Level2 {

CarBuff::CarBuff() {
    RegisterOperation("WaterGunParticlesToggle", &CarBuff::WaterGunParticlesToggle);
    RegisterOperation("WaterGunToggle", &CarBuff::WaterGunToggle);
    RegisterOperation("SetMudPart", &CarBuff::SetMudPart);
    RegisterOperation("ChangeTask", &CarBuff::ChangeTask);
    RegisterOperation("CompleteTask", &CarBuff::CompleteTask);
}

void CarBuff::OnEnabled() {
    _isTaskActive = false;
    TaskSupport::SetActive(waterGun, true);
    TaskSupport::SetActive(waterParticles, false);
}

void CarBuff::StartTask(CarStage* /*stage*/) {
    _isTaskActive = true;
    onStageStarted.Invoke();
}

void CarBuff::OnUpdate() {
    if (!_isTaskActive) return;
    // _mousePosition receives the world point and keeps its last value on frames that place
    // nothing.
    follower_.Step(engine::Camera::main(), waterGun, waterParticles, &_mousePosition);
}

void CarBuff::WaterGunParticlesToggle(bool value) {
    TaskSupport::SetActive(waterParticles, value);
}

void CarBuff::WaterGunToggle(bool value) {
    TaskSupport::SetActive(waterGun, value);
}

void CarBuff::SetMudPart(int partID) {
    // With the flag left on, the next pressed frame would show the particles again.
    _isTaskActive = false;
    _currentMudPart = partID;
    TaskSupport::SetActive(waterGun, false);
    TaskSupport::SetActive(waterParticles, false);
}

void CarBuff::ChangeTask(float delay) {
    _isTaskActive = false;
    WaterGunToggle(false);
    WaterGunParticlesToggle(false);
    if (delay > 0.0f) {
        // The call goes by name, so renaming CompleteTask means changing this string too. A delay
        // of 2 hides the gun now and raises the hook 2 s later.
        Invoke("CompleteTask", delay);
    } else {
        onStageCompleted.Invoke();
    }
}

void CarBuff::CompleteTask() {
    onStageCompleted.Invoke();
}

}  // namespace Quillon::Velvane::Level2
