#pragma once

#include "engine/core/component.hpp"

// Switches its own object off `delay` seconds of game time after each switch-on
// (a call of "Off" by name); switching off before then cancels it, so every
// switch-on waits the full delay again.
class AutoDisable : public engine::Component {
public:
    float delay = 1.0f;

    AutoDisable();

    void Off();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
