#include "game/core/helper.hpp"

#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/event_system.hpp"

namespace Tarsk {

bool Helper::IsTablet() {
    const double dpi = engine::Screen::dpi();
    const double width = engine::Screen::width();
    const double height = engine::Screen::height();
    if (dpi == 0.0) return width >= 1500 && height >= 1500;
    const double diagonal = std::sqrt(std::pow(width / dpi, 2) + std::pow(height / dpi, 2));
    return diagonal >= 7.2 && diagonal < 13.0;
}

engine::Vector2 Helper::GetPositionInSprite(const engine::SpriteRenderer& renderer,
                                            const engine::Vector3& worldPos) {
    const engine::Vector3 local = renderer.transform().InverseTransformPoint(worldPos);
    const engine::Vector3 extents = renderer.sprite().bounds().extents;
    const engine::Rect rect = renderer.sprite().rect();
    if (extents.x == 0.0f || extents.y == 0.0f) return {0.0f, 0.0f};
    return {(local.x / (2.0f * extents.x) + 0.5f) * rect.width,
            (local.y / (2.0f * extents.y) + 0.5f) * rect.height};
}

bool Helper::IsPointerOverUIObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUI();
}

}  // namespace Tarsk
