/*
 * Lets a spray cannon follow the press and ends the paint task once per start. Two flags work
 * independently: isActive decides whether the cannon follows, and isColorAssigned records that the
 * end has been raised. StartTask clears only the second, so the cannon stays live or idle as
 * SetActive last left it.
 */
#include "game/tasks/global/paint_job_car.hpp"

#include "engine/input/input.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"

PaintJobCar::PaintJobCar() {
    RegisterOperation("SetActive", &PaintJobCar::SetActive);
    RegisterOperation("SelectScratchCard", &PaintJobCar::SelectScratchCard);
    RegisterOperation("Complete", &PaintJobCar::Complete);
    RegisterOperation("Next", &PaintJobCar::Next);
}

void PaintJobCar::StartTask(CarStage* stage) {
    currentStage = stage;
    isColorAssigned = false;
    onStageStarted.Invoke();
}

void PaintJobCar::SetActive(bool value) {
    // Only the flag changes here; the next update applies it to the particles.
    isActive = value;
}

void PaintJobCar::OnUpdate() {
    // The particles show exactly while the cannon follows: an idle cannon
    // must not leave them running from the press that was on when it idled.
    const bool painting = isActive && engine::Input::IsPressed() && TaskSupport::IsPlayOn();
    if (painting) {
        if (auto point = TaskSupport::PointerWorldPoint()) {
            _mousePosition = *point;
            TaskSupport::MoveTo(sprayCannon, _mousePosition);
        }
    }
    TaskSupport::SetActive(sprayParticles, painting);
}

void PaintJobCar::SelectScratchCard() {
    if (_scratchCardManager) Complete();
}

void PaintJobCar::Complete() {
    if (isColorAssigned) return;
    // Set before the hook is raised, so a listener that calls Complete again returns at once
    // instead of raising the end twice.
    isColorAssigned = true;
    const engine::Ref<PaintJobCar> self(this);
    onStageCompleted.Invoke();
    if (self) TaskSupport::SetActive(sprayCannon, false);
}
