#pragma once

#include "engine/core/component.hpp"
#include "engine/core/time.hpp"

namespace bench {

// The plainest live component: a per-frame step that reads the clock and
// writes its own state, as most of the game's do.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void OnUpdate() override { angle += 90.0f * engine::Time::deltaTime(); }
};

}  // namespace bench
