#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

enum class ItemType { bumper = 0, carColor = 1 };

// Holds the variant sprites of a bumper or of a car colour for its own
// renderer. Nothing in the game reads the variants yet; the component only
// finds its renderer.
class ChangeBumper : public engine::Component {
public:
    ItemType itemType = ItemType::bumper;
    std::vector<engine::Sprite> itemSprites;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // its own object's when not set

protected:
    void OnEnabled() override;
};
