/*
 * Maps a swap id to its parts and to what follows once the new part has settled: ids 0 and 1
 * advance the camera, id 2 raises the completion hook.
 */
#include "game/tasks/tarsk/bumper_removal.hpp"

#include <string>

#include "engine/core/log.hpp"

namespace Tarsk {

void BumperRemoval::ChangeAccessory(int id) {
    // The range test comes first, so an id outside 0 to 2 returns silently and leaves no entry in
    // the base's record of steps run.
    if (id < 0 || id > 2 || !FirstRun("swap " + std::to_string(id))) return;
    const engine::Ref<BumperRemoval> self(this);
    const auto nextCam = [self] {
        if (BumperRemoval* task = self.get()) task->NextCam();
    };
    switch (id) {
        case 0:
            ChangeAccessoryEffect(bumperOld, bumperNew, bumperClip, nextCam);
            break;
        case 1:
            ChangeAccessoryEffect(oldGrill, grillNew, grillClip, nextCam);
            break;
        default:
            ChangeAccessoryEffect(oldHeadlight, headlightNew, headlightClip, [self] {
                if (BumperRemoval* task = self.get()) task->onCompletedEffect.Invoke();
            });
            break;
    }
}

void BumperRemoval::NextCam() {
    // Counted before the lookup, so from 0 the first call picks index 1.
    ++idCam;
    const auto index = static_cast<std::size_t>(idCam);
    CameraView* view = index < cameraViews.size() ? cameraViews[index].get() : nullptr;
    if (!view) {
        engine::Log::Warning(Prefix() + "no camera view " + std::to_string(idCam) + " to move to");
        return;
    }
    view->MoveCam();
}

}  // namespace Tarsk
