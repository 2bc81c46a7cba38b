/*
 * Shows a bottle that follows the press and its particles, from StartTask until Complete. isActive
 * gates both the update and the end, while isSpraying remembers whether the particles still have
 * to be switched off. Progress is not counted here; the end comes from outside through Complete.
 */
#include "game/tasks/global/seats_buff.hpp"

#include "engine/input/input.hpp"
#include "game/tasks/global/task_support.hpp"

SeatsBuff::SeatsBuff() {
    RegisterOperation("Complete", &SeatsBuff::Complete);
}

void SeatsBuff::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    isActive = true;
    scratchCounter = 0;
    timeElapsed = 0.0f;
    TaskSupport::SetActive(sprayBottle, true);
    TaskSupport::SetAllActive(soapSprites, false);
    onStageStarted.Invoke();
}

void SeatsBuff::OnUpdate() {
    if (!isActive) return;
    if (engine::Input::IsPressed() && TaskSupport::IsPlayOn()) {
        isSpraying = true;
        TaskSupport::SetActive(sprayParticles, true);
        if (auto point = TaskSupport::PointerWorldPoint()) {
            _mousePosition = *point;
            TaskSupport::MoveTo(sprayBottle, _mousePosition);
        }
    } else if (isSpraying) {
        // Runs once, on the first update after the press ends or play goes off; later idle updates
        // skip it.
        isSpraying = false;
        TaskSupport::SetActive(sprayParticles, false);
    }
}

void SeatsBuff::StopSpraying() {
    isSpraying = false;
    TaskSupport::SetActive(sprayParticles, false);
    _sprayTween.Kill();
}

void SeatsBuff::Complete() {
    if (!isActive) return;
    // Cleared before the hook is raised, so a repeated call from a listener ends nothing and the
    // update no longer moves the bottle.
    isActive = false;
    StopSpraying();
    TaskSupport::SetActive(sprayBottle, false);
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
    isScratching = false;
    TaskSupport::SetAllActive(soapSprites, false);
    onStageCompleted.Invoke();
}
