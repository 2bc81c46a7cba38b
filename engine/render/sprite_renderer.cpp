/*
 * Gives renderers a common starting material and works out a sprite's world box from its
 * transformed corners.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"

namespace engine {

SpriteRenderer::SpriteRenderer() : material_(DefaultMaterial()) {}

const Material& SpriteRenderer::DefaultMaterial() {
    static const Material shared("Sprites/Default");
    return shared;
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    if (!sprite_) return Bounds(t.position(), Vector3::zero());
    const Vector3 e = sprite_.bounds().extents;
    // Grows from a zero-size box at one corner over the other three, since rotation can make any
    // corner the extreme.
    Bounds out(t.TransformPoint({-e.x, -e.y, 0.0f}), Vector3::zero());
    out.Encapsulate(t.TransformPoint({e.x, -e.y, 0.0f}));
    out.Encapsulate(t.TransformPoint({-e.x, e.y, 0.0f}));
    out.Encapsulate(t.TransformPoint({e.x, e.y, 0.0f}));
    return out;
}

}  // namespace engine
