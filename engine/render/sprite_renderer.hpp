#pragma once

#include "engine/core/component.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Shows a sprite at its object's transform. Nothing is drawn; the renderer
// keeps what it was asked to show so that tests and the demo can read it.
// Renderers start with the shared "Sprites/Default" material.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // Higher orders draw on top within a sorting layer.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    const Material& material() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

    // The sprite's local bounds carried through the transform, as the smallest
    // world box holding them; without a sprite, an empty box at the position.
    Bounds bounds() const;

    static const Material& DefaultMaterial();

private:
    Sprite sprite_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
    Material material_;
};

}  // namespace engine
