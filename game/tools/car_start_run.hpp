#pragma once

#include "engine/core/component.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"

// An idling engine: while shaking, the vehicle bobs up and down about its rest
// position by at most `shakeAmount` world units, following 2D Perlin noise
// along the game clock at `shakeSpeed` (from a random offset in [0, 50]), one
// frame at a time. One shake runs at a time; StopShaking() puts the vehicle
// back exactly at rest.
//
// The rest position is the world position at the first update, or at an
// earlier StartShaking() (a task's start hook can come first, in the frame the
// vehicle is switched on), together with the noise offset.
class CarStartRun : public engine::Component {
public:
    static constexpr float shakeAmount = 0.035f;
    static constexpr float shakeSpeed = 7.0f;
    static constexpr float kMaxNoiseOffset = 50.0f;

    engine::Vector3 originalPosition;
    engine::SequenceHandle shakeCoroutine;
    float noiseOffset = 0.0f;

    // Restarts the shake; on an inactive object the engine refuses it with an error.
    void StartShaking();
    // Nothing unless a shake runs.
    void StopShaking();

protected:
    void OnFirstUpdate() override;

private:
    void TakeRest();
    engine::Sequence ShakeCar();

    bool restTaken_ = false;
};
