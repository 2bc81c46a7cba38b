#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"

namespace Quillon::Velvane::Level2 {

// A tree shaken and pulled out of the ground when authored wiring calls
// StartAnimation: the shake (shakeDuration, sideways by shakeIntensity at
// shakeSpeed radians a second of the game clock), then a 1 s pull along
// pullOutDirection by pullOutDistance with a turn of rotationAngle degrees
// about z; the tree rests in its end pose until onComplete, 2 s after the
// shake. A call while it animates is ignored; a later one animates again from
// where the tree stands.
class TreeRemoval : public engine::Component {
public:
    static constexpr float kPullSeconds = 1.0f;
    static constexpr float kCompleteAfterShake = 2.0f;
    // Shorter than this the direction counts as none: the tree only turns.
    static constexpr float kNoDirection = 1e-5f;

    float rotationAngle = 0.0f;  // degrees
    float rotationSpeed = 0.0f;  // nothing reads it
    float pullOutDistance = 0.0f;
    float pullOutSpeed = 0.0f;  // nothing reads it
    engine::Vector3 pullOutDirection;
    float shakeDuration = 0.5f;
    float shakeIntensity = 0.1f;
    float shakeSpeed = 10.0f;
    bool isAnimating = false;
    engine::Hook<> onComplete;

    void StartAnimation();

private:
    engine::Sequence AnimateObject();
};

}  // namespace Quillon::Velvane::Level2
