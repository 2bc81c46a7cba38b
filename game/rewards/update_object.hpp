#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/core/game_event.hpp"
#include "game/rewards/sprites_type.hpp"

// Shows the running vehicle's chosen variant of one part kind as one of
// several objects (the first while nothing is chosen), and follows every change
// of a stored choice while enabled.
class UpdateObject : public engine::Component {
public:
    int currentIndex = 0;  // the index last read
    SpritesType _spritesType = SpritesType::tyres;
    std::vector<engine::Ref<engine::GameObject>> _objs;  // one per option index
    engine::Hook<> onAssetChanged;

    void OnGameEvent(GameEvent gameEvent);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    engine::Connection gameEvents_;
};
