#pragma once

#include "engine/core/component.hpp"
#include "game/rewards/sprites_type.hpp"

// Forgets the running vehicle's choice of one part kind as soon as it is
// created, so every display of that kind falls back to its default.
class ClearData : public engine::Component {
public:
    SpritesType _spritesType = SpritesType::tyres;

    void Clear();

protected:
    void OnCreated() override { Clear(); }
};
