#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"

namespace Tarsk {

// Raises onTap on every press that lands on its object's own 2D collider:
// the pointer's world point through the main camera (taken at every enable),
// a ray of zero length there, and the first collider it reports must be this
// object's. A collider lying over it (lower z) takes the press. There is no
// cooldown, no haptic and no play gate; only the press itself counts, so
// holding does not repeat the tap.
class TapOnCollider : public engine::Component {
public:
    engine::Hook<> onTap;
    bool _isClickSound = false;  // the button click clip with each tap
    engine::Ref<engine::Camera> mainCamera;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void PerformClick();
};

}  // namespace Tarsk
