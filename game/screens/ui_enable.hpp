#pragma once

#include "engine/core/component.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"

// Pops its element in on every switch-on: the local scale drops to 0 and grows,
// uniformly, to the x of the scale the element had, over `duration` seconds of
// game time after `delay`, with `ease`. A switch-on while a pop-in is still
// under way (growing or in its delay) starts over towards the same size, not
// towards the half-grown scale it finds.
class UiEnable : public engine::Component {
public:
    float duration = 0.4f;
    float delay = 0.0f;
    engine::Ease ease = engine::Ease::OutBack;

protected:
    void OnEnabled() override;

private:
    engine::Tween popIn_;
    float size_ = 1.0f;
};
