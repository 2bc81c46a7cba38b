#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

namespace Tarsk {

// The second task model's part-choice panel on the gameplay screen, shared by
// every choice: the one that last filled it owns its option buttons (each
// with a child whose image shows the option's icon) and its skip button.
class UIReward : public engine::Component {
public:
    engine::Ref<engine::Button> skipBtn;
    std::vector<engine::Ref<engine::Button>> btnRewards;

    // Shows the panel; the skip button, in place of its earlier code handlers,
    // hides it and then calls `onSkip` when one is given.
    void Init(std::function<void()> onSkip);
};

}  // namespace Tarsk
