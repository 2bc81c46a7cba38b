/*
 * Runs buffing passes in which the gun follows the pointer while _isTaskActive is set. StartTask
 * sets the flag and shows the gun, OnUpdate drives the shared follower, and Complete clears the
 * flag and hides both parts before it raises the end hook.
 */
#include "game/tasks/global/vaccum_buff.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "game/core/extension.hpp"
#include "game/tasks/global/task_support.hpp"

VaccumBuff::VaccumBuff() {
    RegisterOperation("WaterGunToggle", &VaccumBuff::WaterGunToggle);
    RegisterOperation("WaterGunParticlesToggle", &VaccumBuff::WaterGunParticlesToggle);
    RegisterOperation("Complete", &VaccumBuff::Complete);
    RegisterOperation("Next", &VaccumBuff::Next);
    RegisterOperation("LoadTaskWIthDelay", &VaccumBuff::LoadTaskWIthDelay);
}

void VaccumBuff::StartTask(CarStage* /*stage*/) {
    _isTaskActive = true;
    onStageStarted.Invoke();
    WaterGunToggle(true);
}

void VaccumBuff::OnUpdate() {
    if (!_isTaskActive) return;
    // Step also returns true for a press without a gun, so _mousePosition still updates. It keeps
    // the screen position, not the world point, hence the nullptr.
    if (follower_.Step(engine::Camera::main(), waterGun, waterParticles, nullptr, zValue)) {
        const engine::Vector3 pointer = engine::Input::pointerPosition();
        _mousePosition = {pointer.x, pointer.y, zValue};
    }
}

void VaccumBuff::WaterGunToggle(bool value) {
    TaskSupport::SetActive(waterGun, value);
}

void VaccumBuff::WaterGunParticlesToggle(bool value) {
    TaskSupport::SetActive(waterParticles, value);
}

void VaccumBuff::Complete() {
    // Cleared along with the hiding, since a later pressed frame would otherwise switch the
    // particles on again.
    _isTaskActive = false;
    WaterGunToggle(false);
    WaterGunParticlesToggle(false);
    onStageCompleted.Invoke();
}

void VaccumBuff::Next() {
    Complete();
}

void VaccumBuff::LoadTaskWIthDelay() {
    // A wait on a switched-off task would be dropped at once anyway.
    if (!gameObject().activeInHierarchy()) return;
    // StartTask ignores its stage, so null is enough.
    Extension::StartDelayAction(*this, kRestartDelay, [this] { StartTask(nullptr); });
}
