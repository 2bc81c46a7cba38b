/*
 * Converts a screen point into sprite pixels and scratches the mask there.
 */
#include "game/tools/tarsk/scratch_tip.hpp"

#include "game/core/helper.hpp"

namespace Tarsk::ScratchTip {

void ScratchAt(engine::ScratchMask& mask, const engine::Vector3& screenPoint) {
    const engine::Camera* camera = mask.camera();
    const engine::SpriteRenderer* renderer = mask.spriteRenderer();
    if (!camera || !renderer) return;
    // Only x and y are used: a point from WorldToScreenPoint carries a depth in z, which is
    // replaced by 0.
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    mask.ScratchHole(Helper::GetPositionInSprite(*renderer, world), 1.0f);
}

}  // namespace Tarsk::ScratchTip
