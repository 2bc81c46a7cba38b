/*
 * Keeps a collider's settings stamped, and its place in the scene's physics world in step with
 * being enabled. Setters store the value and then take a new stamp, which is what marks a cached
 * shape as out of date.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/internal/broad_phase_2d.hpp"
#include "engine/physics/internal/physics_world_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

Collider2D::Collider2D()
    : creationOrder_(detail::NextPhysicsOrder()), settingsVersion_(detail::StampColliderSettings()) {}

Collider2D::~Collider2D() = default;

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    SettingsChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    SettingsChanged();
}

void Collider2D::SettingsChanged() {
    settingsVersion_ = detail::StampColliderSettings();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

WorldShape2D Collider2D::worldShape() const {
    WorldShape2D shape;
    BuildWorldShape(shape);
    return shape;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!isActiveAndEnabled()) return false;
    const PhysicsWorld2D* world = scene() ? scene()->FindModule<PhysicsWorld2D>() : nullptr;
    const WorldShape2D* shape = world ? world->CachedShape(*this) : nullptr;
    // Without a scene, a physics world or a cached entry the shape is built on the spot, so the
    // answer does not depend on the cache.
    return shape ? ShapeContains(*shape, point) : ShapeContains(worldShape(), point);
}

float Collider2D::worldZ() const {
    return transform().position().z;
}

void Collider2D::OnEnabled() {
    if (Scene* s = scene()) s->Module<PhysicsWorld2D>().Add(*this);
}

void Collider2D::OnDisabled() {
    // FindModule may give null, and then there is nothing to leave.
    if (Scene* s = scene())
        if (auto* world = s->FindModule<PhysicsWorld2D>()) world->Remove(*this);
}

}  // namespace engine
