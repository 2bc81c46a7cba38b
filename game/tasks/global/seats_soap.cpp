/*
 * Moves the bottle with the held button and starts particles and sound together. The particles'
 * own active state serves as the record of whether spraying is on, so there is no separate flag.
 * isActive is true from construction, so the bottle can follow a press even before StartTask;
 * Complete turns that off.
 */
#include "game/tasks/global/seats_soap.hpp"

#include "engine/input/input.hpp"
#include "game/tasks/global/task_support.hpp"

SeatsSoap::SeatsSoap() {
    RegisterOperation("Complete", &SeatsSoap::Complete);
}

void SeatsSoap::OnEnabled() {
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
}

void SeatsSoap::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    isActive = true;
    scratchCounter = 0;
    timeElapsed = 0.0f;
    TaskSupport::SetActive(sprayBottle, true);
    TaskSupport::SetAllActive(soapSprites, true);
}

void SeatsSoap::OnUpdate() {
    if (!isActive) return;
    // May be null: the bottle then still follows the button, but the sound never starts, because
    // it is tied to switching the particles on.
    engine::GameObject* particles = sprayParticles.get();
    if (engine::Input::ButtonHeld(0) && TaskSupport::IsPlayOn()) {
        if (auto point = TaskSupport::PointerWorldPoint()) {
            _mousePosition = *point;
            TaskSupport::MoveTo(sprayBottle, _mousePosition);
        }
        // Once per press: the particles stay on while the button is held.
        if (particles && !particles->activeSelf()) {
            particles->SetActive(true);
            TaskSupport::PlayAudio(sprayAudioSource);
        }
    } else if (particles && particles->activeSelf()) {
        particles->SetActive(false);
        TaskSupport::StopAudio(sprayAudioSource);
    }
}

void SeatsSoap::Complete() {
    // Stops the update from switching the particles back on while the button is still held.
    isActive = false;
    TaskSupport::SetActive(sprayBottle, false);
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
    onStageCompleted.Invoke();
}
