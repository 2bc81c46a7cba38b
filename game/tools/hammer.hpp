#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/ease.hpp"

// The head of a hammer (or of pliers) that the hammer tasks swing once per
// blow. A blow turns the head about z to -15° and back out to 50°, a quarter
// second each, on game time; Pull and Push close or open it about x over the
// whole half second. The angles and the length are fixed, not authored.
//
// Without a head the callback still follows after the same half second, so a
// task that waits on the blow never stalls.
class Hammer : public engine::Component {
public:
    engine::Ref<engine::GameObject> rotatingPlier;
    float closeRotateValue = -15.0f;
    float openRotateValue = 50.0f;
    float hammeringDuration = 0.5f;

    void Pull(std::function<void()> action, engine::Ease ease);
    void Push(std::function<void()> action, engine::Ease ease);
    void Hammering(std::function<void()> onComplete, engine::Ease ease);

private:
    void TurnAboutX(float angle, std::function<void()> then, engine::Ease ease);
    // The blow's length without anything to swing; false when there is a head.
    bool WaitWithoutHead(const std::function<void()>& then);
};
