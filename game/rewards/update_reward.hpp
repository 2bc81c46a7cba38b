#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rewards/sprites_type.hpp"

namespace Tarsk {

// A display of one part kind under the second task model: each time it is
// enabled its object's renderer shows the variant of the running vehicle's
// stored choice of that kind, or keeps its sprite when there is none (or the
// stored id has no variant here). It does not follow a choice made while it
// stays enabled.
class UpdateReward : public engine::Component {
public:
    SpritesType _spritesType = SpritesType::tyres;
    std::vector<engine::Sprite> _sprites;                 // the variant of each option
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // its own object's, taken when created

protected:
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace Tarsk
