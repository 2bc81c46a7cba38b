#include "engine/physics/rigidbody_2d.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/internal/broad_phase_2d.hpp"
#include "engine/physics/internal/physics_world_2d.hpp"

namespace engine {

// Colliders on this object and below are attached to the first body up their
// chain, so making a body or destroying one (it leaves its object at once) can
// change what the cached colliders belong to.
Rigidbody2D::Rigidbody2D() : creationOrder_(detail::NextPhysicsOrder()) {
    detail::CountBodyChange();
}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (type == RigidbodyType2D::Static) {
        velocity_ = {};
        angularVelocity_ = 0.0f;
        force_ = {};
    }
}

void Rigidbody2D::SetMass(float mass) {
    // Also catches NaN, which would poison every body joined to this one.
    mass_ = mass >= 0.0001f ? mass : 0.0001f;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (bodyType_ != RigidbodyType2D::Static) velocity_ = velocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (bodyType_ != RigidbodyType2D::Static) angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (bodyType_ == RigidbodyType2D::Dynamic) force_ += force;
}

void Rigidbody2D::OnEnabled() {
    if (Scene* s = scene()) s->Module<PhysicsWorld2D>().Add(*this);
}

void Rigidbody2D::OnDestroyed() {
    detail::CountBodyChange();
}

void Rigidbody2D::OnDisabled() {
    if (Scene* s = scene())
        if (auto* world = s->FindModule<PhysicsWorld2D>()) world->Remove(*this);
}

}  // namespace engine
