#pragma once

#include "engine/core/component.hpp"

namespace Tarsk {

// A guide mark that spins steadily while it shows and goes away when touched:
// each enable starts an endless spin of -180 degrees per `_rotationSpeed`
// seconds of game time (Linear, incremental loops; spins of earlier enables
// are left running), and the first 2D trigger contact switches the object off.
class DashLine : public engine::Component {
public:
    float _rotationSpeed = 0.5f;  // seconds per half turn; 0 or less: no spin

protected:
    void OnEnabled() override;
    void OnTriggerBegin(engine::Collider2D& other) override;
};

}  // namespace Tarsk
