#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/tasks/tarsk/change_accessory_task.hpp"
#include "game/tools/tarsk/camera_view.hpp"

namespace Tarsk {

// Swaps a vehicle's bumper (0), grill (1) and headlight (2), each once. The
// bumper and grill swaps move the camera on to the next of `cameraViews` when
// they end; the headlight swap raises `onCompletedEffect`, whose wiring ends
// the task. `idCam` counts views moved to from 0, so this class never moves to
// the first view (the task's start is wired to it) and `cameraViews` needs one
// view more than the bumper and grill swaps played. A view past the list, or
// an empty one, is not moved to (a warning).
class BumperRemoval : public ChangeAccessoryTask {
public:
    engine::Ref<engine::GameObject> bumperOld;
    engine::Ref<engine::GameObject> bumperNew;
    engine::AudioClip bumperClip;
    engine::Ref<engine::GameObject> oldGrill;
    engine::Ref<engine::GameObject> grillNew;
    engine::AudioClip grillClip;
    engine::Ref<engine::GameObject> oldHeadlight;
    engine::Ref<engine::GameObject> headlightNew;
    engine::AudioClip headlightClip;
    std::vector<engine::Ref<CameraView>> cameraViews;
    engine::Hook<> onCompletedEffect;
    int idCam = 0;

    void ChangeAccessory(int id) override;

private:
    void NextCam();
};

}  // namespace Tarsk
