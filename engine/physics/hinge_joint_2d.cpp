/*
 * Holds a hinge's settings and the impulses kept between steps, and enrols it with the physics
 * world while enabled.
 */
#include "engine/physics/hinge_joint_2d.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics/internal/body_pose_2d.hpp"
#include "engine/physics/internal/physics_world_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

HingeJoint2D::HingeJoint2D() : creationOrder_(detail::NextPhysicsOrder()) {}

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = Ref<Rigidbody2D>(body);
    // Tells a partner that is gone from one never set.
    hasConnectedBody_ = body != nullptr;
    // Impulses built up against the former partner would be replayed by the next warm start.
    impulse_ = {};
    lowerImpulse_ = upperImpulse_ = 0.0f;
}

float HingeJoint2D::jointAngle() const {
    float own = detail::PlanarAngleRadians(transform());
    float other = 0.0f;
    if (Rigidbody2D* body = connectedBody()) other = detail::PlanarAngleRadians(body->transform());
    float mid = useLimits_ ? 0.5f * (limits_.lower + limits_.upper) * Mathf::Deg2Rad : 0.0f;
    // Limits of 170 to 210 have mid 190, so a raw difference of -175 reads as 185.
    return (mid + detail::WrapRadians(own - other - mid)) * Mathf::Rad2Deg;
}

void HingeJoint2D::Break() {
    if (broken_) return;
    // Stops a second Destroy and makes the solver skip this joint until it is gone.
    broken_ = true;
    Destroy(*this);
}

void HingeJoint2D::OnEnabled() {
    impulse_ = {};
    lowerImpulse_ = upperImpulse_ = 0.0f;
    if (Scene* s = scene()) s->Module<PhysicsWorld2D>().Add(*this);
}

void HingeJoint2D::OnDisabled() {
    if (Scene* s = scene())
        if (auto* world = s->FindModule<PhysicsWorld2D>()) world->Remove(*this);
}

}  // namespace engine
