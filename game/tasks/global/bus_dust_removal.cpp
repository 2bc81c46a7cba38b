/*
 * Each frame the follower moves the blower and reports whether it is blowing, and the sound is
 * matched to that answer. _isTaskActive gates this work between StartTask and a successful
 * CheckCompletion, which leaves moving the stage on to the listeners of onStageCompleted.
 */
#include "game/tasks/global/bus_dust_removal.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "game/tasks/global/task_support.hpp"

BusDustRemoval::BusDustRemoval() {
    RegisterOperation("CheckCompletion", &BusDustRemoval::CheckCompletion);
}

void BusDustRemoval::StartTask(CarStage* /*stage*/) {
    _isTaskActive = true;
    TaskSupport::SetActive(blower, true);
    onStageStarted.Invoke();
}

void BusDustRemoval::OnUpdate() {
    if (!_isTaskActive) return;
    const bool blowing = follower_.Step(engine::Camera::main(), blower, blowerParticles, &_mousePosition);
    engine::AudioSource* sound = blowerAudioSource.get();
    if (!sound) return;
    if (!blowing) {
        sound->Stop();
    } else if (!sound->isPlaying()) {
        sound->Play();
    }
}

void BusDustRemoval::CheckCompletion() {
    if (const ScratchController* dust = dustScratchController.get()) {
        if (!dust->isComplete) return;
    } else {
        // Without its card the task could never end; a stuck stage is worse.
        engine::Log::Warning("BusDustRemoval: no dust card to check; taken as complete");
    }
    // Cleared along with the switching off below, since OnUpdate would otherwise go on stepping
    // the follower and could start the sound again at the next press.
    _isTaskActive = false;
    TaskSupport::SetActive(blower, false);
    TaskSupport::StopAudio(blowerAudioSource);
    TaskSupport::SetActive(blowerParticles, false);
    onStageCompleted.Invoke();
}
