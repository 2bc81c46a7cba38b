/*
 * Moves bodies by one step while hinges hold their anchor points together and their angles within
 * limits. Step copies each Rigidbody2D into a Body, applies forces and damping, corrects
 * velocities joint by joint over several rounds, moves the poses, then corrects leftover drift on
 * the poses themselves. Only then are transforms and velocities written back and overloaded joints
 * broken. Joints refer to bodies by index, with 0 as the immovable world, and accumulated impulses
 * live in HingeJoint2D so that the next step can start from them.
 */
#include "engine/physics/internal/body_solver_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/internal/body_pose_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {
namespace {

// A limit may be overrun by this much before the position rounds push back.
constexpr float kAngularSlop = 2.0f * Mathf::Deg2Rad;
// Caps the correction of one round, so a large error is spread over several instead of snapping.
constexpr float kMaxAngularCorrection = 8.0f * Mathf::Deg2Rad;

Vector2 Rotate(Vector2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector2 Cross(float w, Vector2 r) {
    return {-w * r.y, w * r.x};
}

// Working copy of a body's pose and motion. im and ii are inverse mass and inverse inertia; at
// zero no impulse can change the motion, which covers the world, static and kinematic bodies
// without special cases.
struct Body {
    Rigidbody2D* rb = nullptr;  // none for the world
    Vector2 c;
    float a = 0.0f;
    Vector2 c0;
    float a0 = 0.0f;
    Vector2 v;
    float w = 0.0f;  // radians per second
    float im = 0.0f;
    float ii = 0.0f;
};

// localA and localB are anchor offsets in unrotated body axes; rA and rB are the same turned to
// the angle at the start of the step, and stay fixed during the velocity rounds.
struct Joint {
    HingeJoint2D* joint;
    std::size_t ia, ib;  // ib is 0 (the world) for a world point
    Vector2 localA, localB;
    Vector2 rA, rB;
    bool limits;
    float lower, upper;
    float axialMass;
};

// Inertia about the body's origin from the shapes on its own object.
float InertiaOf(const Rigidbody2D& rb, Vector2 origin) {
    float area = 0.0f, moment = 0.0f;
    for (Collider2D* c : rb.gameObject().GetComponents<Collider2D>()) {
        if (!c->isActiveAndEnabled()) continue;
        AreaMoment2D m = ShapeAreaMoment(c->worldShape(), origin);
        area += m.area;
        moment += m.moment;
    }
    // Spreads the mass evenly over the summed area; where shapes overlap, the area counts twice.
    if (area > 1e-9f && moment > 0.0f) return rb.mass() * moment / area;
    return rb.mass() / 6.0f;  // a unit square
}

Body Prepare(Rigidbody2D& rb, Vector2 gravity, float dt) {
    Body b;
    b.rb = &rb;
    const Transform& t = rb.gameObject().transform();
    b.c = b.c0 = Vector2(t.position());
    b.a = b.a0 = detail::PlanarAngleRadians(t);
    switch (rb.bodyType()) {
        case RigidbodyType2D::Static:
            break;
        case RigidbodyType2D::Kinematic:
            b.v = rb.velocity();
            b.w = rb.angularVelocity() * Mathf::Deg2Rad;
            break;
        case RigidbodyType2D::Dynamic: {
            b.im = 1.0f / rb.mass();
            b.ii = 1.0f / InertiaOf(rb, b.c);
            b.v = rb.velocity() + (gravity * rb.gravityScale() + rb.pendingForce() * b.im) * dt;
            b.w = rb.angularVelocity() * Mathf::Deg2Rad;
            // Dividing keeps the factor in (0, 1] however strong the damping, so it cannot reverse
            // the motion: damping 2 at dt 0.02 gives 1 / 1.04, about 0.96.
            b.v *= 1.0f / (1.0f + dt * std::max(rb.linearDamping(), 0.0f));
            b.w *= 1.0f / (1.0f + dt * std::max(rb.angularDamping(), 0.0f));
            break;
        }
    }
    return b;
}

// Binary search, so bodies must be in rising creation order from index 1. Null gives 0, and a body
// not in the list gives bodies.size().
std::size_t IndexOf(const std::vector<Body>& bodies, const Rigidbody2D* rb) {
    if (!rb) return 0;
    auto it =
        std::lower_bound(bodies.begin() + 1, bodies.end(), rb->creationOrder(),
                         [](const Body& b, std::uint64_t order) { return b.rb->creationOrder() < order; });
    return it != bodies.end() && it->rb == rb ? static_cast<std::size_t>(it - bodies.begin()) : bodies.size();
}

// Angle of A relative to B, taken near the middle of the limits.
float JointAngle(const Joint& j, const std::vector<Body>& bodies) {
    float mid = 0.5f * (j.lower + j.upper);
    return mid + detail::WrapRadians(bodies[j.ia].a - bodies[j.ib].a - mid);
}

// Finds the impulse that changes the relative anchor velocity by rhs, by inverting the symmetric
// 2x2 matrix of combined inverse masses.
Vector2 Solve(const Body& A, const Body& B, Vector2 rA, Vector2 rB, Vector2 rhs) {
    float k11 = A.im + B.im + A.ii * rA.y * rA.y + B.ii * rB.y * rB.y;
    float k12 = -A.ii * rA.x * rA.y - B.ii * rB.x * rB.y;
    float k22 = A.im + B.im + A.ii * rA.x * rA.x + B.ii * rB.x * rB.x;
    float det = k11 * k22 - k12 * k12;
    if (det == 0.0f) return {};
    det = 1.0f / det;
    return {det * (k22 * rhs.x - k12 * rhs.y), det * (k11 * rhs.y - k12 * rhs.x)};
}

void ApplyLinear(Body& A, Body& B, Vector2 rA, Vector2 rB, Vector2 p) {
    A.v -= p * A.im;
    A.w -= A.ii * Cross(rA, p);
    B.v += p * B.im;
    B.w += B.ii * Cross(rB, p);
}

void ApplyAngular(Body& A, Body& B, float lambda) {
    A.w += A.ii * lambda;
    B.w -= B.ii * lambda;
}

bool MakeJoint(HingeJoint2D& hinge, bool connectedSet, std::vector<Body>& bodies, Joint& out) {
    if (hinge.broken()) return false;
    const std::size_t ia = IndexOf(bodies, hinge.gameObject().GetComponent<Rigidbody2D>());
    if (ia == 0 || ia >= bodies.size()) return false;
    std::size_t ib = 0;
    if (connectedSet) {
        ib = IndexOf(bodies, hinge.connectedBody());
        // A partner that was set but is absent must not turn into a world pin, so the joint sits
        // this step out.
        if (ib == 0 || ib >= bodies.size() || ib == ia) return false;
    }
    Body& A = bodies[ia];
    Body& B = bodies[ib];
    if (A.im + B.im == 0.0f && A.ii + B.ii == 0.0f) return false;

    out.joint = &hinge;
    out.ia = ia;
    out.ib = ib;
    const Vector2 a = hinge.anchor();
    // Goes through the hinge's transform to include the object's scale, then is turned back by the
    // body's angle.
    out.localA = Rotate(Vector2(hinge.transform().TransformPoint(Vector3(a.x, a.y, 0.0f))) - A.c, -A.a);
    const Vector2 b = hinge.connectedAnchor();
    out.localB =
        B.rb ? Rotate(Vector2(B.rb->transform().TransformPoint(Vector3(b.x, b.y, 0.0f))) - B.c, -B.a) : b;
    out.rA = Rotate(out.localA, A.a);
    out.rB = Rotate(out.localB, B.a);
    const JointAngleLimits2D lim = hinge.limits();
    out.limits = hinge.useLimits();
    out.lower = std::min(lim.lower, lim.upper) * Mathf::Deg2Rad;
    out.upper = std::max(lim.lower, lim.upper) * Mathf::Deg2Rad;
    out.axialMass = A.ii + B.ii > 0.0f ? 1.0f / (A.ii + B.ii) : 0.0f;
    return true;
}

}  // namespace

// Needs dt above zero, and rigidbodies sorted by creation order because IndexOf searches them.
void BodySolver2D::Step(const std::vector<Rigidbody2D*>& rigidbodies,
                        const std::vector<HingeJoint2D*>& hinges, Vector2 gravity, float dt) {
    const float invDt = 1.0f / dt;
    std::vector<Body> bodies(1);  // index 0 is the world: never moves, holds world points
    bodies.reserve(rigidbodies.size() + 1);
    for (Rigidbody2D* rb : rigidbodies) bodies.push_back(Prepare(*rb, gravity, dt));

    std::vector<Joint> joints;
    joints.reserve(hinges.size());
    for (HingeJoint2D* h : hinges) {
        Joint j{};
        if (!MakeJoint(*h, h->hasConnectedBody_, bodies, j)) continue;
        // Old limit impulses would otherwise be applied by the warm start below.
        if (!j.limits || j.axialMass == 0.0f) h->lowerImpulse_ = h->upperImpulse_ = 0.0f;
        joints.push_back(j);
    }

    // Warm start with last step's impulses.
    for (Joint& j : joints) {
        Body& A = bodies[j.ia];
        Body& B = bodies[j.ib];
        ApplyLinear(A, B, j.rA, j.rB, j.joint->impulse_);
        ApplyAngular(A, B, j.joint->lowerImpulse_ - j.joint->upperImpulse_);
    }

    for (int it = 0; it < kVelocityIterations; ++it) {
        for (Joint& j : joints) {
            Body& A = bodies[j.ia];
            Body& B = bodies[j.ib];
            HingeJoint2D& h = *j.joint;
            // Limits go first, so the point constraint has the final say in each joint's turn.
            if (j.limits && j.axialMass > 0.0f) {
                const float angle = JointAngle(j, bodies);
                // Lower side: angle - lower must stay >= 0; a gap still open may
                // close by at most its width this step.
                float c = angle - j.lower;
                float lambda = -j.axialMass * (A.w - B.w + std::max(c, 0.0f) * invDt);
                float old = h.lowerImpulse_;
                // The clamp is on the running total, not the increment, so a later round can take
                // back an earlier push: a total of 3 with lambda -5 becomes 0 and applies -3.
                h.lowerImpulse_ = std::max(old + lambda, 0.0f);
                ApplyAngular(A, B, h.lowerImpulse_ - old);

                c = j.upper - angle;
                lambda = -j.axialMass * (B.w - A.w + std::max(c, 0.0f) * invDt);
                old = h.upperImpulse_;
                h.upperImpulse_ = std::max(old + lambda, 0.0f);
                ApplyAngular(A, B, -(h.upperImpulse_ - old));
            }
            const Vector2 cdot = B.v + Cross(B.w, j.rB) - A.v - Cross(A.w, j.rA);
            const Vector2 p = Solve(A, B, j.rA, j.rB, -cdot);
            h.impulse_ += p;
            ApplyLinear(A, B, j.rA, j.rB, p);
        }
    }

    for (std::size_t i = 1; i < bodies.size(); ++i) {
        Body& b = bodies[i];
        b.c += b.v * dt;
        b.a += b.w * dt;
    }

    for (int it = 0; it < kPositionIterations; ++it) {
        for (Joint& j : joints) {
            Body& A = bodies[j.ia];
            Body& B = bodies[j.ib];
            if (j.limits && j.axialMass > 0.0f) {
                const float angle = JointAngle(j, bodies);
                float c = 0.0f;
                // Limits less than 4 degrees apart draw the angle onto lower. Otherwise only the
                // part beyond the slop is corrected: 5 degrees past upper gives c = 3 degrees, and
                // 20 gives the cap of 8.
                if (j.upper - j.lower < 2.0f * kAngularSlop)
                    c = std::clamp(angle - j.lower, -kMaxAngularCorrection, kMaxAngularCorrection);
                else if (angle <= j.lower)
                    c = std::clamp(angle - j.lower + kAngularSlop, -kMaxAngularCorrection, 0.0f);
                else if (angle >= j.upper)
                    c = std::clamp(angle - j.upper - kAngularSlop, 0.0f, kMaxAngularCorrection);
                const float lambda = -j.axialMass * c;
                A.a += A.ii * lambda;
                B.a -= B.ii * lambda;
            }
            // The angles have moved on since MakeJoint, so the offsets are turned afresh.
            const Vector2 rA = Rotate(j.localA, A.a);
            const Vector2 rB = Rotate(j.localB, B.a);
            const Vector2 error = B.c + rB - A.c - rA;
            const Vector2 p = Solve(A, B, rA, rB, -error);
            A.c -= p * A.im;
            A.a -= A.ii * Cross(rA, p);
            B.c += p * B.im;
            B.a += B.ii * Cross(rB, p);
        }
    }

    for (std::size_t i = 1; i < bodies.size(); ++i) {
        Body& b = bodies[i];
        Rigidbody2D& rb = *b.rb;
        // A pending force counts for one step only, and is cleared on static bodies too.
        rb.force_ = {};
        if (rb.bodyType() == RigidbodyType2D::Static) continue;
        // An untouched body is not written, so resting objects keep their exact pose.
        if (b.c != b.c0 || b.a != b.a0) detail::MovePlanar(rb.gameObject().transform(), b.c, b.a - b.a0);
        // Joints cannot alter a kinematic body's velocity, so there is nothing to write back for
        // one.
        if (rb.bodyType() == RigidbodyType2D::Dynamic) {
            rb.velocity_ = b.v;
            rb.angularVelocity_ = b.w * Mathf::Rad2Deg;
        }
    }

    for (Joint& j : joints) {
        HingeJoint2D& h = *j.joint;
        // The linear impulse pushes the connected side; its own body feels the opposite.
        h.reactionForce_ = -h.impulse_ * invDt;
        // An impulse of 0.2 over a dt of 0.02 is a force of 10. Poses are already written, so a
        // breaking joint has still held for this step; MakeJoint skips it from the next one.
        if (h.reactionForce_.magnitude() > std::max(h.breakForce(), 0.0f)) h.Break();
    }
}

}  // namespace engine
