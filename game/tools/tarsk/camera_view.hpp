#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/ease.hpp"

namespace Tarsk {

// One authored pose of the main camera for a second-model task, on phones and
// on tablets. MoveCam raises OnStart, tweens the main camera's position and
// orthographic size to the device's pose over `cameraTweenDuration` seconds of
// game time, and raises OnComplete after that many seconds of real time, so
// the completion comes on time even while the game is slowed or frozen. A
// second MoveCam before the first ends starts new tweens and a second
// completion.
class CameraView : public engine::Component {
public:
    engine::Vector3 cameraPosition;
    float cameraSize = 5.0f;
    engine::Vector3 cameraPositionTablet;
    float cameraSizeTablet = 5.0f;
    float cameraTweenDuration = 0.0f;  // a negative one counts as 0
    engine::Ease cameraEasyType = engine::Ease::Unset;
    engine::Hook<> OnStart;
    engine::Hook<> OnComplete;

    CameraView();

    // Without a main camera nothing moves (a warning says so), yet both hooks come.
    void MoveCam();
};

}  // namespace Tarsk
