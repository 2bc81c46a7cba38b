/*
 * Takes the world point into the sprite's local space, then scales it to pixels.
 */
#include "engine/scratch/sprite_pixel.hpp"

namespace engine {

Vector2 SpritePixelAt(const Transform& transform, const Sprite& sprite, int pixelWidth, int pixelHeight,
                      const Vector3& world) {
    const Vector3 local = transform.InverseTransformPoint(world);
    const Vector3 size = sprite.bounds().size();
    // A width of 4 puts local x 1 at u 0.75, pixel 75 of 100; the test avoids dividing by zero.
    const float u = size.x != 0.0f ? local.x / size.x + 0.5f : 0.5f;
    const float v = size.y != 0.0f ? local.y / size.y + 0.5f : 0.5f;
    return {u * static_cast<float>(pixelWidth), v * static_cast<float>(pixelHeight)};
}

}  // namespace engine
