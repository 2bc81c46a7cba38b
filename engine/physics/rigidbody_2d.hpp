#pragma once

// A 2D body moves its object in the fixed physics steps while it is active and
// enabled. Each step starts from the object's current transform, so game code
// that sets the transform moves the body too (its velocity is kept).
//
// - Dynamic (the default, also for a body added at run time): gravity times
//   gravityScale, forces, damping and joints act on it.
// - Kinematic: moves by its own velocity and angular velocity only; joints and
//   forces do not move it.
// - Static: never moves; its velocities read zero.
//
// The body's origin is its object's position (the centre of mass); its
// rotational inertia comes from the enabled colliders on its own object, spread
// uniformly by area, or from a unit square when it has none. Bodies do not
// collide with each other: colliders only report trigger contacts.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    // Takes effect at the next step; switching to static stops the body.
    void SetBodyType(RigidbodyType2D type);

    float mass() const { return mass_; }
    // Kept above zero (values below 0.0001 are raised to it).
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }

    Vector2 velocity() const { return velocity_; }
    // Ignored on a static body.
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond);

    // Velocity lost per second, as a rate: v /= 1 + step * damping.
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping) { linearDamping_ = damping; }
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping) { angularDamping_ = damping; }

    // A force in world units (mass times acceleration) acting through the body's
    // origin for the next fixed step; forces add up until that step, which then
    // clears them. Only dynamic bodies respond.
    void AddForce(Vector2 force);
    Vector2 pendingForce() const { return force_; }

    std::uint64_t creationOrder() const { return creationOrder_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class BodySolver2D;

    std::uint64_t creationOrder_;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    Vector2 force_;
};

}  // namespace engine
