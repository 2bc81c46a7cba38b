/*
 * Answers device and pointer questions from the engine's current screen, sprite and event system,
 * keeping no state between calls.
 */
#include "game/core/helper.hpp"

#include <cmath>

#include "engine/render/screen.hpp"
#include "engine/scratch/sprite_pixel.hpp"
#include "engine/ui/event_system.hpp"

namespace Tarsk {

bool Helper::IsTablet() {
    const double dpi = engine::Screen::dpi();
    const double width = engine::Screen::width();
    const double height = engine::Screen::height();
    // A density of 0 would divide by zero below, so pixels decide instead.
    if (dpi == 0.0) return width >= 1500 && height >= 1500;
    const double diagonal = std::sqrt(std::pow(width / dpi, 2) + std::pow(height / dpi, 2));
    // 2048 x 1536 at 264 dpi is about 9.7 inches, a tablet; 1080 x 2400 at 400 dpi is about 6.6,
    // not one. Exactly 13 is excluded.
    return diagonal >= 7.2 && diagonal < 13.0;
}

engine::Vector2 Helper::GetPositionInSprite(const engine::SpriteRenderer& renderer,
                                            const engine::Vector3& worldPos) {
    const engine::Sprite& sprite = renderer.sprite();
    const engine::Rect rect = sprite.rect();
    return engine::SpritePixelAt(renderer.transform(), sprite, static_cast<int>(rect.width),
                                 static_cast<int>(rect.height), worldPos);
}

bool Helper::IsPointerOverUIObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUI();
}

}  // namespace Tarsk
