#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"

// Counts authored calls and raises OnDone once the target is reached, and again
// on every later call.
class MiniCount : public engine::Component {
public:
    int count = 0;
    engine::Hook<> OnDone;

    void AddCount() {
        ++c;
        if (c >= count) OnDone.Invoke();
    }

private:
    int c = 0;
};
