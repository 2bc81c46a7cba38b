#pragma once

#include "engine/core/component.hpp"

// Spins its object about its own z axis at `rotationSpeed` degrees per second
// of game time while `isRotating`. The spin starts when the component is
// enabled (with `isAutoEnable`), or when a 2D trigger contact begins with a
// collider tagged "Player" or lying on the layer named "Player" (with
// `isAutoRotate`); the public operations switch it too.
class ZRotation : public engine::Component {
public:
    float rotationSpeed = 100.0f;
    bool isAutoRotate = true;
    bool isAutoEnable = true;
    bool isRotating = false;

    void StartRotation() { isRotating = true; }
    void StopRotation() { isRotating = false; }
    void SetRotationSpeed(float speed) { rotationSpeed = speed; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnTriggerBegin(engine::Collider2D& other) override;
};
