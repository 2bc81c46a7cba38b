#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

// The answer of a ray cast; empty (false) when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;          // where the ray first meets the collider
    float distance = 0.0f;  // from the origin, along the ray

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
