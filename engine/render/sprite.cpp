/*
 * Builds sprite handles over one shared const record and answers queries from it, with fallbacks
 * for an empty handle.
 */
#include "engine/render/sprite.hpp"

namespace engine {

Sprite Sprite::Create(std::string name, const Rect& pixelRect, float pixelsPerUnit) {
    Sprite s;
    s.data_ = std::make_shared<const Data>(
        Data{std::move(name), pixelRect, pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f});
    return s;
}

const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

Rect Sprite::rect() const {
    return data_ ? data_->rect : Rect{};
}

float Sprite::pixelsPerUnit() const {
    return data_ ? data_->pixelsPerUnit : 100.0f;
}

Bounds Sprite::bounds() const {
    if (!data_) return {};
    // Above zero, since Create replaces other values by 100; 256 x 128 pixels at 100 give a size
    // of 2.56 x 1.28.
    const float ppu = data_->pixelsPerUnit;
    return Bounds(Vector3::zero(), Vector3(data_->rect.width / ppu, data_->rect.height / ppu, 0.0f));
}

}  // namespace engine
