#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"

namespace Tarsk {

// A second camera that shows what the main camera shows: every frame it takes
// the main camera's world position and orthographic size. Its own camera is
// taken at the first update; without one it does nothing.
class FollowCamMain : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;
};

}  // namespace Tarsk
