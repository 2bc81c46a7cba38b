#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

// A rectangle of `size` centred on `offset`, in the object's local space; a
// rotated or non-uniformly scaled object turns it into a rotated parallelogram.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    void BuildWorldShape(WorldShape2D& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
