#pragma once

#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Tarsk {

// Stateless device and input utilities.
class Helper {
public:
    // A 7.2 to 13 inch diagonal; without a reported density, both sides of at least 1500 pixels.
    static bool IsTablet();
    // The world point in the pixel coordinates of the renderer's sprite (pivot at
    // the centre, z dropped). A sprite without area maps everything to its centre.
    static engine::Vector2 GetPositionInSprite(const engine::SpriteRenderer& renderer,
                                               const engine::Vector3& worldPos);
    static bool IsPointerOverUIObject();
};

}  // namespace Tarsk
