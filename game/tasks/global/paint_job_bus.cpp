/*
 * Moves a paint cannon under the finger between an arming call and a completion call.
 * ActivePaintJob sets isReady, the update acts only while it is set, and PaintJobComplete clears
 * it, hides cannon and effect, and schedules Complete to switch the object off.
 */
#include "game/tasks/global/paint_job_bus.hpp"

#include "engine/input/input.hpp"
#include "game/tasks/global/task_support.hpp"

PaintJobBus::PaintJobBus() {
    RegisterOperation("ActivePaintJob", &PaintJobBus::ActivePaintJob);
    RegisterOperation("PaintJobComplete", &PaintJobBus::PaintJobComplete);
    RegisterOperation("Complete", &PaintJobBus::Complete);
}

void PaintJobBus::OnEnabled() {
    onStageStarted.Invoke();
}

void PaintJobBus::OnDisabled() {
    // Switching off disarms the cannon, so after the next enable it needs ActivePaintJob again
    // before it follows a press.
    isReady = false;
}

void PaintJobBus::StartTask(CarStage* /*stage*/) {
    onStageStarted.Invoke();
}

void PaintJobBus::OnUpdate() {
    if (!isReady) return;
    if (engine::Input::IsPressed() && TaskSupport::IsPlayOn()) {
        if (auto point = TaskSupport::PointerWorldPoint()) {
            _mousePosition = *point;
            TaskSupport::MoveTo(paintCannon, _mousePosition);
        }
        TaskSupport::SetActive(paintCannon, true);
        TaskSupport::SetActive(paintFX, true);
    } else {
        // A release, or play going off, hides the effect only; the cannon stays visible where it
        // was last put.
        TaskSupport::SetActive(paintFX, false);
    }
}

void PaintJobBus::ActivePaintJob() {
    isReady = true;
    TaskSupport::SetActive(paintCannon, true);
}

void PaintJobBus::PaintJobComplete() {
    isReady = false;
    TaskSupport::SetActive(paintCannon, false);
    TaskSupport::SetActive(paintFX, false);
    const engine::Ref<PaintJobBus> self(this);
    onStageCompleted.Invoke();
    // A listener may have destroyed the task, hence the check. The name is the one registered in
    // the constructor, so the two must change together.
    if (self) Invoke("Complete", kSwitchOffDelay);
}

void PaintJobBus::Complete() {
    gameObject().SetActive(false);
}
