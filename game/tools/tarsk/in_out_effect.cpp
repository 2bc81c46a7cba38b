/*
 * Pulses a sprite's alpha on one tween handle and remembers the sprite's full alpha across
 * enables.
 */
#include "game/tools/tarsk/in_out_effect.hpp"

#include "engine/tween/tweens.hpp"

namespace Tarsk {

namespace {

constexpr float kLowAlpha = 0.4f;
constexpr double kHalfPulseSeconds = 0.6;

}  // namespace

void InOutEffect::OnEnabled() {
    pulse_.Kill();
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) return;
    // The top is read only from a renderer not seen before; a known one may have been stopped in
    // mid-pulse.
    if (sprite != pulsed_.get()) {
        pulsed_ = sprite;
        top_ = sprite->color().a;
    }
    // Puts back the top, say 1.0 after a stop at 0.6, because the fade uses the current alpha as
    // its other end.
    sprite->SetColor(sprite->color().WithAlpha(top_));
    pulse_ = engine::Tweens::FadeFrom(*sprite, kLowAlpha, kHalfPulseSeconds)
                 .SetEase(engine::Ease::OutQuad)
                 .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}

}  // namespace Tarsk
