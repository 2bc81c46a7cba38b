#pragma once

#include "engine/physics/collider_2d.hpp"

namespace engine {

// A disc around `offset`; the object's scale enlarges it by the larger of its x
// and y factors, so it stays round under non-uniform scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildWorldShape(WorldShape2D& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
