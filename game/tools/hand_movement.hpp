#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_options.hpp"

// A hint hand that glides from `startPos` to `endPos` (local positions) in
// `duration` seconds after `delay`, at an even pace, on game time; with
// `isLoop` it goes on for ever in the `_loopType` way. Every enable starts it
// again from `startPos`, and a disable stops it where it is.
class HandMovement : public engine::Component {
public:
    bool isLoop = false;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float duration = 0.0f;
    float delay = 0.0f;
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::Tween moveTween;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
