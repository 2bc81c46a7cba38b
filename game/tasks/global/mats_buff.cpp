/*
 * Drags a spray bottle after the pointer while cards report their cleaning, and ends the task once
 * as many reports have come in as buffSprites has entries. Each update stores the pointer point
 * first, then lets press and release switch particles and sound, then moves the bottle. ResetBuff
 * arms isActive and Complete consumes it, which limits how often listeners hear the end.
 */
#include "game/tasks/global/mats_buff.hpp"

#include "engine/input/input.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"

MatsBuff::MatsBuff() {
    RegisterOperation("OnBuffCleaned", &MatsBuff::OnBuffCleaned);
    RegisterOperation("Complete", &MatsBuff::Complete);
}

void MatsBuff::OnEnabled() {
    ResetBuff();
}

void MatsBuff::ResetBuff() {
    scratchCounter = 0;
    timeElapsed = 0.0f;
    isSpraying = false;
    isBuffing = false;
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
    isActive = true;
}

void MatsBuff::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    ResetBuff();
    onStageStarted.Invoke();
}

void MatsBuff::OnUpdate() {
    if (auto point = TaskSupport::PointerWorldPoint()) _mousePosition = *point;
    const bool playOn = TaskSupport::IsPlayOn();
    // The play gate applies to the press alone: a release stops particles and sound even if play
    // went off while the button was down.
    if (engine::Input::ButtonWentDown(0) && playOn)
        StartSpraying();
    else if (engine::Input::ButtonWentUp(0))
        StopSpraying();
    const engine::GameObject* bottle = sprayBottle.get();
    if (bottle && bottle->activeSelf() && engine::Input::ButtonHeld(0) && playOn)
        TaskSupport::MoveTo(sprayBottle, _mousePosition);
}

void MatsBuff::StartSpraying() {
    isSpraying = true;
    TaskSupport::MoveTo(sprayBottle, _mousePosition);
    TaskSupport::SetActive(sprayParticles, true);
    TaskSupport::PlayAudio(sprayAudioSource);
    timeElapsed = 0.0f;
}

void MatsBuff::StopSpraying() {
    isSpraying = false;
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
}

void MatsBuff::OnBuffCleaned() {
    OnCompleted();
    ++countOnBuff;
    // With four sprites the first card reports 0.25 and the fourth 1.0; with an empty list the
    // first card already reports 1.0 and completes.
    if (CarStage* stage = _stage.get())
        stage->UpdateProgressTask(TaskSupport::Fraction(countOnBuff, buffSprites.size()));
    if (countOnBuff < static_cast<int>(buffSprites.size())) return;
    TaskSupport::SwitchOffCards(_scratchCardManagers);
    TaskSupport::SetAllActive(buffSprites, true);
    TaskSupport::SetAllActive(soapSprites, false);
    Complete();
}

void MatsBuff::Complete() {
    if (!isActive) return;
    isActive = false;
    onStageCompleted.Invoke();
}
