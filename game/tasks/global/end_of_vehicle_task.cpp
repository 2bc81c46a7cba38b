/*
 * EndTask launches a timed sequence in which each sound step returns its own length, and that
 * length becomes the wait before the next step. OnDisabled stops the sequence, so a task switched
 * off midway never reaches the level manager.
 */
#include "game/tasks/global/end_of_vehicle_task.hpp"

#include "engine/core/log.hpp"
#include "game/core/audio_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/tasks/global/task_support.hpp"

namespace {

// Plays `source` when the sound is on and answers how long the step lasts: its
// clip's length, heard or not; no time without a source.
float Sound(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.get();
    if (!s) return 0.0f;
    if (AudioManager::SoundOn()) s->Play();
    return s->clip().length();
}

}  // namespace

void EndOfVehicleTask::OnEnabled() {
    contClicked = false;
    TaskSupport::SetActive(confettiParticles, false);
}

void EndOfVehicleTask::OnDisabled() {
    StopAllSequences();
}

void EndOfVehicleTask::EndTask() {
    StartSequence(EndSequence());
}

engine::Sequence EndOfVehicleTask::EndSequence() {
    TaskSupport::SetActive(confettiParticles, true);
    co_await engine::Wait::Seconds(kConfettiSeconds);
    // The length is waited for even when the sound is off. With a 2 s horn and a 1.5 s start clip,
    // the next stage is asked for after 1 + 2 + 1.5 + 2.5 = 7 s.
    if (const float horn = Sound(carHorn); horn > 0.0f) co_await engine::Wait::Seconds(horn);
    if (const float start = Sound(carStart); start > 0.0f) co_await engine::Wait::Seconds(start);
    if (engine::AudioSource* idle = carIdle.get(); idle && AudioManager::SoundOn()) idle->Play();
    co_await engine::Wait::Seconds(kIdleSeconds);
    if (LevelManager* level = LevelManager::Instance()) {
        level->LoadNextStage();
    } else {
        engine::Log::Warning("EndOfVehicleTask \"" + gameObject().name() +
                             "\": no level manager to move on with");
    }
}
