#pragma once

// Pins a point of this object's body to a point of another body, or to a fixed
// world point when there is no connected body, leaving rotation free within
// optional angle limits. The joint acts on the Rigidbody2D of its own object and
// does nothing while that object has none, or while the connected body is gone
// or not active and enabled.
//
// Angles are degrees. The joint angle is this body's rotation minus the
// connected body's (minus 0 for a world point), taken within half a turn of the
// middle of the limits, so limits laid around the starting bend hold it there.
//
// A joint whose reaction force in a step exceeds its break force stops acting
// at once and is destroyed at the end of the frame.

#include <cstdint>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

class Rigidbody2D;

struct JointAngleLimits2D {
    float lower = 0.0f;
    float upper = 0.0f;
};

class HingeJoint2D : public Component {
public:
    HingeJoint2D();
    ~HingeJoint2D() override;

    // None: the joint holds its anchor on the world point connectedAnchor.
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this object's local space (scaled with the object).
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor) { anchor_ = anchor; }
    // In the connected body's local space, or a world point without one.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor) { connectedAnchor_ = anchor; }

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use) { useLimits_ = use; }
    // The smaller value is taken as the lower limit whichever way round they come.
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits) { limits_ = limits; }

    // Infinite by default: the joint never breaks. Negative values count as 0.
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    bool broken() const { return broken_; }

    // Measured at the call, as described above.
    float jointAngle() const;
    // The force the joint applied to its own body in the last fixed step (a
    // weight hanging on a joint feels it pointing up).
    Vector2 reactionForce() const { return reactionForce_; }

    std::uint64_t creationOrder() const { return creationOrder_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld2D;
    friend class BodySolver2D;

    void Break();

    std::uint64_t creationOrder_;
    Ref<Rigidbody2D> connectedBody_;
    bool hasConnectedBody_ = false;  // set, as opposed to left on the world
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool broken_ = false;
    Vector2 reactionForce_;
    // Carried from step to step so a resting chain starts each step already held.
    Vector2 impulse_;
    float lowerImpulse_ = 0.0f;
    float upperImpulse_ = 0.0f;
};

}  // namespace engine
