#pragma once

#include "engine/core/component.hpp"
#include "engine/math/vector3.hpp"

// Wobbles its object in a small circle while the player presses anywhere on
// the screen: 0.75 s of game time after it first runs, every pressed frame
// turns the wobble angle on by 50 radians per second and puts the object at
// its rest position + 0.05 x (sin, cos) of that angle, in local units. On
// release the object stays where the last wobble put it; StopVibration() takes
// it back to rest.
//
// The rest position is the local position at the first update, or at an
// earlier StartVibration(); nothing moves the object before it is taken.
// `isVibrating` only gates Start/StopVibration: the wobble runs either way.
class VibrationEffect : public engine::Component {
public:
    static constexpr float vibrationStrength = 0.05f;
    static constexpr float vibrationSpeed = 50.0f;
    static constexpr float kStillSeconds = 0.75f;

    engine::Vector3 originalPosition;
    bool isVibrating = false;
    bool isTapped = false;
    // Wobble angle, radians.
    float timeCounter = 0.0f;
    // Game time while enabled, never reset.
    float time = 0.0f;

    // Outside UI only: flags the wobble on and restarts its angle.
    void StartVibration();
    void StopVibration();
    bool IsPointerOverUI() const;

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    void TakeRest();

    bool restTaken_ = false;
};
