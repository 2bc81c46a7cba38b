#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Tarsk {

// An endless pulse of its sprite's alpha between 0.4 and the sprite's own
// alpha, 0.6 s each way (OutQuad, back and forth), started at every enable.
//
// One pulse per component: a re-enable ends the pulse before it and starts
// from the alpha the sprite had when this component first took it, so
// switching the object off and on neither stacks pulses nor lowers the top.
class InOutEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // taken at every enable

protected:
    void OnEnabled() override;

private:
    engine::Tween pulse_;
    engine::Ref<engine::SpriteRenderer> pulsed_;  // the renderer whose top is kept
    float top_ = 1.0f;
};

}  // namespace Tarsk
