/*
 * Moves a foam cannon through the shared follower while _isActive is set. Enabling clears the flag
 * until a delay sets it, and Complete clears it again; StartTask leaves it alone.
 */
#include "game/tasks/bus_level/foam_cleaning.hpp"

#include "game/core/extension.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::BusLevel {

FoamCleaning::FoamCleaning() {
    RegisterOperation("Complete", &FoamCleaning::Complete);
}

void FoamCleaning::OnEnabled() {
    _mainCamera = engine::Camera::main();
    TaskSupport::SetActive(foamCannonParticle, false);
    _isActive = false;
    // Until this fires OnUpdate returns early: a press held at 0.5 s moves nothing yet.
    Extension::StartDelayAction(*this, kArmingDelay, [this] { _isActive = true; });
}

void FoamCleaning::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
}

void FoamCleaning::OnUpdate() {
    if (!_isActive) return;
    follower_.Step(engine::Camera::main(), foamCannon, foamCannonParticle, &_mousePosition);
}

void FoamCleaning::Complete() {
    _isActive = false;
    TaskSupport::SetActive(foamCannonParticle, false);
    TaskSupport::SetActive(foamCannon, false);
    onStageCompleted.Invoke();
}

}  // namespace Quillon::Velvane::BusLevel
