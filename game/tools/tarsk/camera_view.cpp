/*
 * Moves the main camera to the pose for the current device. The camera tweens and the completion
 * call are started side by side with the same duration, and the completion doesn't wait on the
 * tweens themselves.
 */
#include "game/tools/tarsk/camera_view.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/helper.hpp"

namespace Tarsk {

CameraView::CameraView() {
    RegisterOperation("MoveCam", &CameraView::MoveCam);
}

void CameraView::MoveCam() {
    // Taken before the hook runs, so that the check after it can tell whether this object still
    // exists before its members are read.
    const engine::Ref<CameraView> self(this);
    OnStart.Invoke();
    // A listener may have torn the view down at once.
    if (!self) return;
    // Pose and duration are read after OnStart, so changes a listener makes to them there apply to
    // this move.
    const bool tablet = Helper::IsTablet();
    const engine::Vector3 position = tablet ? cameraPositionTablet : cameraPosition;
    const float size = tablet ? cameraSizeTablet : cameraSize;
    const double duration = std::max(0.0f, cameraTweenDuration);
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Tweens::Move(camera->transform(), position, duration).SetEase(cameraEasyType);
        engine::Tweens::OrthographicSize(*camera, size, duration).SetEase(cameraEasyType);
    } else {
        engine::Log::Warning("Tarsk::CameraView \"" + gameObject().name() + "\": no main camera to move");
    }
    engine::Tweens::DelayedCall(*this, duration, [this] { OnComplete.Invoke(); });
}

}  // namespace Tarsk
