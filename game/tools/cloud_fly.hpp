#pragma once

#include "engine/core/component.hpp"

// A cloud drifting along its own x axis at `speed` units a second of game
// time; once past world x `distanceX` it starts over at world x 0.
class CloudFly : public engine::Component {
public:
    float speed = 1.0f;
    float distanceX = 45.0f;

    void CloudFlying();

protected:
    void OnUpdate() override { CloudFlying(); }
};
