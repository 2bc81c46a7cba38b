/*
 * Moves an object round a circle about a stored rest position while the pointer is pressed, with
 * start and stop calls that reset the angle or restore the rest.
 */
#include "game/tools/vibration_effect.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/core/helper.hpp"

// Taken once only: a second reading during a wobble would store a displaced position as the rest.
void VibrationEffect::TakeRest() {
    if (restTaken_) return;
    restTaken_ = true;
    originalPosition = transform().localPosition();
}

void VibrationEffect::OnFirstUpdate() {
    TakeRest();
    StartVibration();
}

void VibrationEffect::StartVibration() {
    if (isVibrating || IsPointerOverUI()) return;
    TakeRest();
    isVibrating = true;
    timeCounter = 0.0f;
}

void VibrationEffect::StopVibration() {
    if (!isVibrating) return;
    isVibrating = false;
    transform().SetLocalPosition(originalPosition);
}

bool VibrationEffect::IsPointerOverUI() const {
    return Tarsk::Helper::IsPointerOverUIObject();
}

void VibrationEffect::OnUpdate() {
    const float step = engine::Time::deltaTime();
    time += step;
    if (time < kStillSeconds || !engine::Input::IsPressed()) return;
    // A frame of 0.02 s adds 1 radian. At angle 0 the offset is (0, 0.05), so the circle never
    // passes through the rest position itself.
    timeCounter += step * vibrationSpeed;
    transform().SetLocalPosition({originalPosition.x + vibrationStrength * std::sin(timeCounter),
                                  originalPosition.y + vibrationStrength * std::cos(timeCounter),
                                  originalPosition.z});
}
