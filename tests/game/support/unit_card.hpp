#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/tools/scratch_controller.hpp"

namespace game_test {

// A one-unit card, 100 x 100 sprite pixels at 100 a unit, that a player wipes
// off; its controller counts progress as a percentage.
inline ScratchController& UnitCard(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
    auto& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create(name, {0, 0, 100, 100}, 100));
    auto& mask = object.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(30);
    auto& controller = object.AddComponent<ScratchController>();
    controller._scratchCardManager = &mask;
    controller.isPercentage = true;
    return controller;
}

}  // namespace game_test
