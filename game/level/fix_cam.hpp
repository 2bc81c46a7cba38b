#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"

// Stacks the camera on its own object into the base camera's overlay stack at
// `index`, each time its object is enabled. The base camera is the active
// object tagged "BaseCamera": while the level manager hides it (vehicles whose
// index modulo 4 is 2 or 3) there is nothing to stack into.
//
// A camera already in the stack stays where it is, so switching the object
// off and on never stacks it twice; an index outside 0 .. stack size is
// clamped into it with a warning, as the order in which the stage's cameras
// are enabled is not fixed.
class FixCam : public engine::Component {
public:
    int index = 0;

protected:
    void OnEnabled() override;

private:
    engine::Ref<engine::Camera> cam;
};
