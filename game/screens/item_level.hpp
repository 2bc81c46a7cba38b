#pragma once

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

// One vehicle's item on the home screen: tapping it starts that vehicle at its
// stored furthest stage on the gameplay screen.
class ItemLevel : public engine::Component {
public:
    int level = 0;  // the vehicle, 0-based
    engine::Ref<engine::Button> _btnSelect;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::GameObject> _unlock;
    engine::Ref<engine::GameObject> _lock;

    // Every vehicle is open: the item shows "Level {level + 1}" in its unlocked look.
    void Init(int level);
    void BtnSelectClickHandler();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Connection select_;
};
