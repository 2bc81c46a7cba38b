/*
 * Sprays in timed bursts driven by the tool's use reports, and counts cleaned cards until the task
 * is done. Enabling subscribes the two spray handlers to the tool, and the update ends a burst
 * when its time is up. The cards take a separate path through OnScratchRemoved, which reports
 * progress and finally calls Complete.
 */
#include "game/tasks/global/mats_clean.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"

MatsClean::MatsClean() {
    RegisterOperation("OnScratchRemoved", &MatsClean::OnScratchRemoved);
    RegisterOperation("Complete", &MatsClean::Complete);
}

void MatsClean::OnEnabled() {
    zTool* tool = sprayBottle.get();
    if (!tool) return;
    toolUsed_ = tool->OnToolUsed.Add(*this, &MatsClean::StartSpraying);
    toolUsedEnd_ = tool->OnToolUsedEnd.Add(*this, &MatsClean::StopSpraying);
}

void MatsClean::OnDisabled() {
    toolUsed_.Reset();
    toolUsedEnd_.Reset();
}

void MatsClean::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
    scratchCounter = 0;
    isSpraying = false;
    timeElapsed = 0.0f;
}

void MatsClean::StartSpraying() {
    // Use reports during a burst are ignored; without this each one would zero timeElapsed and a
    // held press would never reach the end of its burst.
    if (isSpraying || !engine::Input::IsPressed()) return;
    timeElapsed = 0.0f;
    isSpraying = true;
    TaskSupport::SetActive(sprayParticles, true);
    if (engine::AudioSource* audio = sprayAudioSource.get()) {
        audio->Play();
        // Without an audio source sfxDuration keeps its last value; at the default of 0 the next
        // update ends the burst.
        sfxDuration = audio->clip().length();
    }
}

void MatsClean::StopSpraying() {
    isSpraying = false;
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
}

void MatsClean::OnUpdate() {
    if (!isSpraying) return;
    // A held press sprays in bursts of one clip length; the tool's next use
    // report starts the next one.
    timeElapsed += engine::Time::deltaTime();
    if (timeElapsed >= sfxDuration) StopSpraying();
}

void MatsClean::OnScratchRemoved() {
    OnCompleted();
    ++scratchCounter;
    if (CarStage* stage = _stage.get())
        stage->UpdateProgressTask(static_cast<float>(scratchCounter) / kCards);
    if (scratchCounter >= kCards) Complete();
}

void MatsClean::Complete() {
    // Spraying ends before the listeners run, so particles and sound are already stopped if one of
    // them destroys the task.
    StopSpraying();
    const engine::Ref<MatsClean> self(this);
    onStageCompleted.Invoke();
    // A listener may have torn the stage down at once.
    if (!self) return;
    zTask::NextCameraView();
}
