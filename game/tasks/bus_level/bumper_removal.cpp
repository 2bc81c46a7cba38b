/*
 * Resets the bus's front to its old parts at the start, then answers each authored call with a
 * clip and a camera move. The calls keep no state between them, so their order is up to the
 * authored wiring.
 */
#include "game/tasks/bus_level/bumper_removal.hpp"

#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::BusLevel {

void BumperRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
    // Runs after the listeners, so a part they switched on or off returns to the starting look.
    LoadStage();
}

void BumperRemoval::LoadStage() {
    TaskSupport::SetActive(bumperOld, true);
    TaskSupport::SetActive(oldGrill, true);
    TaskSupport::SetActive(bumperNew, false);
    TaskSupport::SetActive(grillNew, false);
    TaskSupport::SetActive(headlightNew, false);
}

void BumperRemoval::PlayOnSource(const engine::AudioClip& clip) const {
    engine::AudioSource* source = breakingBonetSfx.get();
    if (source && clip) source->PlayOneShot(clip);
}

void BumperRemoval::PlaceLights() {
    // Without a new headlight the clip is skipped, but the view still moves on.
    if (headlightNew) PlayOnSource(windScreenClip);
    NextCameraView();
}

void BumperRemoval::AdjustBumper(bool isBumper) {
    if (!isBumper) {
        ReplaceGrill();
        return;
    }
    PlayOnSource(bumperPlace);
    NextCameraView();
}

void BumperRemoval::ReplaceGrill() {
    PlayOnSource(grilPlace);
    NextCameraView();
}

engine::Sequence BumperRemoval::FadeOutTapes() {
    PlayOnSource(tapesOut);
    co_await engine::Wait::Seconds(1.0);
}

}  // namespace Quillon::Velvane::BusLevel
