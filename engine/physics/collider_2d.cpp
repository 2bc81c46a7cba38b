#include "engine/physics/collider_2d.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/internal/physics_world_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

Collider2D::Collider2D() : creationOrder_(detail::NextPhysicsOrder()) {}

Collider2D::~Collider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return isActiveAndEnabled() && ShapeContains(worldShape(), point);
}

float Collider2D::worldZ() const {
    return transform().position().z;
}

void Collider2D::OnEnabled() {
    if (Scene* s = scene()) s->Module<PhysicsWorld2D>().Add(*this);
}

void Collider2D::OnDisabled() {
    if (Scene* s = scene())
        if (auto* world = s->FindModule<PhysicsWorld2D>()) world->Remove(*this);
}

}  // namespace engine
