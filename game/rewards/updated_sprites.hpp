#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_event.hpp"
#include "game/rewards/sprites_type.hpp"

// Shows the running vehicle's chosen variant of one part kind as a sprite, and
// follows every change of a stored choice while enabled.
class UpdatedSprites : public engine::Component {
public:
    int currentIndex = -1;  // the index last read (-1: none)
    SpritesType _spritesType = SpritesType::tyres;
    std::vector<engine::Sprite> _sprites;                 // one per option index
    engine::Sprite _basicSprite;                          // while nothing is chosen
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // its own object's when not authored
    engine::Hook<> onAssetChanged;

    void OnGameEvent(GameEvent gameEvent);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    engine::Connection gameEvents_;
};
