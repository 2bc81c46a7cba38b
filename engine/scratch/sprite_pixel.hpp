#pragma once

#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Where a world point falls on a sprite shown at `transform`, in pixels of a
// `pixelWidth` x `pixelHeight` image from its lower-left corner. The sprite's
// pivot is its centre, so the local point is measured against its centred
// bounds: local / (2 * extents) + 0.5, times the pixel size. Points off the
// sprite map outside [0, size]; a sprite without area maps everything to its
// centre.
Vector2 SpritePixelAt(const Transform& transform, const Sprite& sprite, int pixelWidth, int pixelHeight,
                      const Vector3& world);

}  // namespace engine
