#pragma once

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// A UI picture over its RectTransform. With raycastTarget on (the default) it
// catches the pointer for the event system while active and enabled, whatever
// its colour's alpha or fill amount, as the engines it stands in for do.
class Image : public Component {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // The shown fraction of a filled image, kept within [0, 1].
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

protected:
    void OnEnabled() override;

private:
    Sprite sprite_;
    Color color_ = Color::white();
    float fillAmount_ = 1.0f;
    bool raycastTarget_ = true;
    bool enlisted_ = false;
};

}  // namespace engine
