#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/math/vector3.hpp"

// One camera view of a first-model task: the object's own pose is the main
// camera's target; orthographic cameras go to the mobile position and size.
class CameraView : public engine::Component {
public:
    engine::Vector3 cameraMobilePosition;
    float cameraMobileSize = 5.0f;
    engine::Hook<> onViewStart;
    engine::Hook<> onViewSet;
};
