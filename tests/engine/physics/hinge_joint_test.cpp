/*
 * Simulates hinge joints for many fixed steps and checks that anchors stay together, that angle
 * limits hold and that overloaded joints give way. The tests share a segment builder and two
 * helpers that turn a joint's two anchors into world points, whose distance is the joint's error.
 * A rope of six segments covers the joints working together, and single pendulums and weights
 * cover limits, breaking and the loss of the connected body. Setups start with their anchors
 * already meeting, so what is measured comes from the motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "physics_test_scene.hpp"

namespace {

using namespace engine;

// A segment one unit long, centred on its object, running along its local y.
Rigidbody2D& Segment(enginetest::PhysicsScene& s, const char* name, Vector3 at, float zDegrees) {
    auto& o = s.Make(name, at);
    o.transform().SetEulerAngles({0, 0, zDegrees});
    auto& box = o.AddComponent<BoxCollider2D>();
    // The length of 1 puts the segment's ends at local y -0.5 and 0.5, the values used for anchors
    // throughout.
    box.SetSize({0.2f, 1.0f});
    return o.AddComponent<Rigidbody2D>();
}

// The anchor is stored in the local space of the joint's own object.
Vector2 WorldAnchor(const HingeJoint2D& j) {
    return Vector2(j.transform().TransformPoint(Vector3(j.anchor().x, j.anchor().y, 0)));
}

// The connected anchor is local to the connected body when there is one; without one it already is
// a world point and must not be transformed.
Vector2 WorldConnectedAnchor(const HingeJoint2D& j) {
    Vector2 a = j.connectedAnchor();
    return j.connectedBody() ? Vector2(j.connectedBody()->transform().TransformPoint(Vector3(a.x, a.y, 0)))
                             : a;
}

// Laid out like a rope: segments end to end along +x, each turned -90 degrees so
// its local up points along the rope; the first hangs on the world point (0, 0)
// and each link may bend 45 degrees either way.
struct ChainRig : enginetest::PhysicsScene {
    static constexpr int kSegments = 6;

    ChainRig() {
        for (int k = 0; k < kSegments; ++k) {
            // Segment k spans x = k to k + 1. For k = 2 the centre is 2.5 and the anchor (0, -0.5)
            // lands at x = 2, where segment 1 (centre 1.5) has its far end (0, 0.5).
            auto& body = Segment(*this, "Segment", {k + 0.5f, 0, 0}, -90);
            body.SetLinearDamping(0.5f);
            body.SetAngularDamping(0.5f);
            auto& joint = body.gameObject().AddComponent<HingeJoint2D>();
            joint.SetAnchor({0, -0.5f});
            // The first joint gets no limits and stays out of links, because it has to turn a full
            // 90 degrees for the rope to hang down.
            if (k == 0) {
                joint.SetConnectedAnchor({0, 0});
            } else {
                // bodies.back() is still the previous segment here, since the current one is
                // appended only at the end of the loop.
                joint.SetConnectedBody(bodies.back());
                joint.SetConnectedAnchor({0, 0.5f});
                joint.SetUseLimits(true);
                joint.SetLimits({-45, 45});
                links.push_back(&joint);
            }
            joints.push_back(&joint);
            bodies.push_back(&body);
        }
    }

    // These pointers only refer to components that belong to the scene's objects.
    std::vector<Rigidbody2D*> bodies;
    std::vector<HingeJoint2D*> joints;
    std::vector<HingeJoint2D*> links;
};

// The rig is kept apart from the test fixture so that a test can build a second one as a plain
// local object.
struct Chain : ChainRig, ::testing::Test {};

TEST_F(Chain, SwingsDownWithinItsLimitsAndSettlesHanging) {
    float worstBend = 0.0f, worstGap = 0.0f;
    // 64 * 30 frames make 30 seconds. The worst values are gathered after every frame, so a brief
    // violation in mid-swing counts too.
    for (int frame = 0; frame < 64 * 30; ++frame) {
        Frames(1);
        for (HingeJoint2D* l : links) worstBend = std::max(worstBend, std::fabs(l->jointAngle()));
        for (HingeJoint2D* j : joints)
            worstGap = std::max(worstGap, Vector2::Distance(WorldAnchor(*j), WorldConnectedAnchor(*j)));
    }
    // A little give is the price of an iterative solver; the limit itself holds.
    EXPECT_LE(worstBend, 45.0f + 3.0f);
    // Without this lower bound a chain that never moved would pass the limit check.
    EXPECT_GT(worstBend, 10.0f) << "the links never bent: the chain did not swing";
    EXPECT_LT(worstGap, 0.05f);

    for (int k = 0; k < kSegments; ++k) {
        SCOPED_TRACE(k);
        Vector3 p = bodies[k]->transform().position();
        EXPECT_NEAR(p.x, 0.0f, 0.02f);
        // Hanging straight, the centre of segment k is k + 0.5 below the origin, so the last one
        // is at y = -5.5.
        EXPECT_NEAR(p.y, -(k + 0.5f), 0.02f);
        EXPECT_LT(bodies[k]->velocity().magnitude(), 0.02f);
    }
    for (HingeJoint2D* l : links) EXPECT_NEAR(l->jointAngle(), 0.0f, 1.0f);
}

TEST_F(Chain, TheSameRunGivesTheSameChain) {
    Frames(200);
    // The positions are copied out as values before the second rig is built and run.
    std::vector<Vector3> first;
    for (auto* b : bodies) first.push_back(b->transform().position());

    ChainRig again;
    again.Frames(200);
    for (int k = 0; k < kSegments; ++k) EXPECT_EQ(again.bodies[k]->transform().position(), first[k]);
}

struct LimitCase {
    bool useLimits;
    float maxSwingAtMost;
    float maxSwingAtLeast;
};

class PendulumLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PendulumLimit, AKickedPendulumSwingsOnlyAsFarAsItsLimits) {
    enginetest::PhysicsScene s;
    // The top end of the segment is at the world origin, which is where the joint has to keep it.
    auto& body = Segment(s, "Bob", {0, -0.5f, 0}, 0);
    body.SetAngularVelocity(1000);
    auto& joint = body.gameObject().AddComponent<HingeJoint2D>();
    joint.SetAnchor({0, 0.5f});
    joint.SetUseLimits(GetParam().useLimits);
    joint.SetLimits({30, -30});  // either order
    float swing = 0.0f;
    for (int i = 0; i < 128; ++i) {
        s.Frames(1);
        // The absolute value catches the swing on both sides of the rest position.
        swing = std::max(swing, std::fabs(joint.jointAngle()));
    }
    EXPECT_LE(swing, GetParam().maxSwingAtMost);
    EXPECT_GE(swing, GetParam().maxSwingAtLeast);
    EXPECT_LT(Vector2::Distance(WorldAnchor(joint), {0, 0}), 0.01f);
}

// The first row wants the swing to reach the 30 degree limit and stay near it. The second has the
// same limits set but switched off, and must pass 60 degrees.
INSTANTIATE_TEST_SUITE_P(Limits, PendulumLimit,
                         ::testing::Values(LimitCase{true, 32.0f, 29.0f}, LimitCase{false, 180.0f, 60.0f}));

// A negative breakForce means the setter is not called and the joint keeps its default.
struct BreakCase {
    float mass;
    float breakForce;
    bool breaks;
};

class JointBreak : public ::testing::TestWithParam<BreakCase> {};

// Reads the joint in the per-frame step that follows the frame's fixed steps.
class JointWatch : public Component {
public:
    bool sawBroken = false;

protected:
    void OnUpdate() override {
        // The lookup gives null once the joint has been removed, and sawBroken stays true after it
        // has been set.
        if (auto* j = GetComponent<HingeJoint2D>()) sawBroken = sawBroken || j->broken();
    }
};

TEST_P(JointBreak, AJointHoldsUpToItsBreakForce) {
    enginetest::PhysicsScene s;
    auto& body = Segment(s, "Weight", {0, -0.5f, 0}, 0);
    body.SetMass(GetParam().mass);
    auto& joint = body.gameObject().AddComponent<HingeJoint2D>();
    joint.SetAnchor({0, 0.5f});
    if (GetParam().breakForce >= 0) joint.SetBreakForce(GetParam().breakForce);

    // After a break the plain reference joint no longer refers to a live component, so the checks
    // after the first frame go through held.
    Ref<HingeJoint2D> held(joint);
    auto& watch = body.gameObject().AddComponent<JointWatch>();

    // A broken joint is gone by the end of the frame of the step that broke it.
    s.Frames(1);
    EXPECT_EQ(!held, GetParam().breaks);
    EXPECT_EQ(watch.sawBroken, GetParam().breaks);
    EXPECT_EQ(body.gameObject().GetComponent<HingeJoint2D>() == nullptr, GetParam().breaks);
    s.Frames(31);
    // 32 frames are half a second, in which a free body falls about 1.2, more than the 1.0 asked
    // for below.
    const float y = body.transform().position().y;
    if (GetParam().breaks) {
        EXPECT_LT(y, -0.5f - 1.0f) << "a broken joint holds nothing";
    } else {
        EXPECT_NEAR(y, -0.5f, 0.01f);
        ASSERT_TRUE(held);
        EXPECT_FALSE(held->broken());
        // At rest the joint carries the whole weight, 9.81 for mass 1 and 490.5 for mass 50.
        EXPECT_NEAR(held->reactionForce().y, GetParam().mass * 9.81f, 0.05f);
    }
}

// The load is mass * 9.81: 9.81 breaks a joint rated 5 but not one rated 20, and 29.43 breaks the
// one rated 20.
INSTANTIATE_TEST_SUITE_P(Forces, JointBreak,
                         ::testing::Values(BreakCase{1, 5, true}, BreakCase{1, 20, false},
                                           BreakCase{3, 20, true}, BreakCase{50, -1, false}));

TEST(HingeJoint, NeverBreaksByDefault) {
    enginetest::PhysicsScene s;
    auto& joint = s.Make("J").AddComponent<HingeJoint2D>();
    EXPECT_EQ(joint.breakForce(), std::numeric_limits<float>::infinity());
}

TEST(HingeJoint, AJointWhoseConnectedBodyIsGoneHoldsNothing) {
    enginetest::PhysicsScene s;
    auto& anchor = Segment(s, "Anchor", {0, 0, 0}, 0);
    anchor.SetBodyType(RigidbodyType2D::Static);
    auto& bob = Segment(s, "Bob", {0, -1, 0}, 0);
    auto& joint = bob.gameObject().AddComponent<HingeJoint2D>();
    joint.SetAnchor({0, 0.5f});
    joint.SetConnectedBody(&anchor);
    // The lower end of the anchor and the upper end of the bob both start at (0, -0.5).
    joint.SetConnectedAnchor({0, -0.5f});
    s.Frames(16);
    EXPECT_NEAR(bob.transform().position().y, -1.0f, 0.01f);
    Destroy(anchor.gameObject());
    s.Frames(32);
    // Read as a world point, the connected anchor (0, -0.5) would still hold the bob at y = -1.
    // The fall shows that a lost body does not turn the joint into one fixed to the world.
    EXPECT_LT(bob.transform().position().y, -1.5f);
}

}  // namespace
