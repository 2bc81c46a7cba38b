/*
 * Copies the main camera's position and orthographic size into its own camera each frame.
 */
#include "game/tools/tarsk/follow_cam_main.hpp"

namespace Tarsk {

void FollowCamMain::OnFirstUpdate() {
    camera = gameObject().GetComponent<engine::Camera>();
}

void FollowCamMain::OnUpdate() {
    engine::Camera* own = camera.get();
    // Looked up every frame, so a change of main camera is followed.
    const engine::Camera* main = engine::Camera::main();
    if (!own || !main) return;
    own->transform().SetPosition(main->transform().position());
    own->SetOrthographicSize(main->orthographicSize());
}

}  // namespace Tarsk
