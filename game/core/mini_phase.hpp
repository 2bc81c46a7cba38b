#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

// Switches a list of authored objects on or off together.
class MiniPhase : public engine::Component {
public:
    bool active = false;
    std::vector<engine::Ref<engine::GameObject>> ons;

    void Set(bool val) {
        active = val;
        for (auto& on : ons)
            if (engine::GameObject* o = on.get()) o->SetActive(active);
    }
};
