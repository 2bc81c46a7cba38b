/*
 * Checks how bodies move under gravity, forces, their own velocity and changes made by game code.
 * Each test sets up bodies, runs a number of 1/64 second frames and compares the result with
 * values worked out by hand. State is changed between frames, because a body picks up its type,
 * transform and velocity again at its next step.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "physics_test_scene.hpp"

namespace {

using namespace engine;

struct Bodies : enginetest::PhysicsScene, ::testing::Test {
    Rigidbody2D& Body(Vector3 at = {}) { return Make("Body", at).AddComponent<Rigidbody2D>(); }
    static Vector3 At(const Rigidbody2D& b) { return b.transform().position(); }
};

TEST_F(Bodies, ABodyAddedAtRunTimeIsDynamicAndFalls) {
    auto& o = Make("Tyre", {2, 5, 1});
    // These frames pass before the body exists, so they must not add to its fall.
    Frames(3);
    auto& body = o.AddComponent<Rigidbody2D>();
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
    Frames(64);
    // Semi-implicit Euler over 64 steps: v = -g t, y drops by g dt^2 n (n + 1) / 2.
    const float dt = 1.0f / 64;
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-4f);
    // The drop is 9.81 * 2080 / 4096 = 4.98, leaving y near 0.018. The continuous formula gives
    // 4.905, which the tolerance would reject.
    EXPECT_NEAR(At(body).y, 5.0f - 9.81f * dt * dt * 64 * 65 / 2, 1e-3f);
    EXPECT_EQ(At(body).x, 2.0f);
    EXPECT_EQ(At(body).z, 1.0f);
}

TEST_F(Bodies, GravityScaleAndTypeDecideWhoMoves) {
    auto& weightless = Body({0, 0, 0});
    weightless.SetGravityScale(0.0f);
    auto& halfWeight = Body({1, 0, 0});
    halfWeight.SetGravityScale(0.5f);
    auto& still = Body({2, 0, 0});
    still.SetBodyType(RigidbodyType2D::Static);
    // A static body keeps no velocity, so it must read zero afterwards despite this call.
    still.SetVelocity({5, 5});
    auto& carried = Body({3, 0, 0});
    // A kinematic body follows its own velocity but ignores gravity: after one second it is 1
    // further along x, turned 90 degrees and no lower.
    carried.SetBodyType(RigidbodyType2D::Kinematic);
    carried.SetVelocity({1, 0});
    carried.SetAngularVelocity(90);

    Frames(64);
    EXPECT_EQ(At(weightless), Vector3(0, 0, 0));
    EXPECT_NEAR(halfWeight.velocity().y, -9.81f / 2, 1e-4f);
    EXPECT_EQ(At(still), Vector3(2, 0, 0));
    EXPECT_EQ(still.velocity(), Vector2::zero());
    EXPECT_NEAR(At(carried).x, 4.0f, 1e-4f);
    EXPECT_NEAR(At(carried).y, 0.0f, 1e-6f);
    EXPECT_NEAR(carried.transform().eulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(Bodies, AForceActsForOneStepOnly) {
    auto& body = Body();
    body.SetGravityScale(0.0f);
    body.SetMass(2.0f);
    body.AddForce({3, 0});
    body.AddForce({1, 0});
    Frames(1);
    // The two forces add up to 4, which on mass 2 gives an acceleration of 2 for one step of 1/64
    // s. The next frame must leave the speed as it is.
    EXPECT_FLOAT_EQ(body.velocity().x, 2.0f / 64);
    EXPECT_EQ(body.pendingForce(), Vector2::zero());
    Frames(1);
    EXPECT_FLOAT_EQ(body.velocity().x, 2.0f / 64);
}

TEST_F(Bodies, NothingMovesWhileGameTimeStands) {
    auto& body = Body({0, 1, 0});
    Time::SetTimeScale(0.0f);
    // Frames still run at time scale 0, but no game time reaches the body.
    Frames(10);
    EXPECT_EQ(At(body), Vector3(0, 1, 0));
    Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_LT(At(body).y, 1.0f);
}

TEST_F(Bodies, SwitchingToStaticStopsAndBackToDynamicFallsFromRest) {
    auto& body = Body();
    Frames(10);
    body.SetBodyType(RigidbodyType2D::Static);
    const Vector3 frozen = At(body);
    Frames(10);
    EXPECT_EQ(At(body), frozen);
    body.SetBodyType(RigidbodyType2D::Dynamic);
    Frames(1);
    // Ten frames of falling had built up a speed of about 1.53. Only one step's worth, about 0.15,
    // may remain, so going static has cleared it.
    EXPECT_NEAR(body.velocity().y, -9.81f / 64, 1e-5f);
}

TEST_F(Bodies, ABodyStartsEachStepWhereTheGameLastPutIt) {
    auto& body = Body();
    body.SetGravityScale(0.0f);
    body.SetVelocity({1, 0});
    Frames(1);
    body.transform().SetPosition({10, 10, 0});
    Frames(1);
    // The step adds 1/64 to the new position, not to where the previous step had left the body.
    EXPECT_NEAR(At(body).x, 10.0f + 1.0f / 64, 1e-5f);
    EXPECT_EQ(At(body).y, 10.0f);
}

TEST_F(Bodies, ASwitchedOffBodyDoesNotMove) {
    auto& body = Body({0, 3, 0});
    body.SetEnabled(false);
    Frames(10);
    EXPECT_EQ(At(body), Vector3(0, 3, 0));
}

TEST_F(Bodies, GravityIsPerScene) {
    Physics2D::SetGravity({1, 0});
    auto& body = Body();
    Frames(1);
    EXPECT_NEAR(body.velocity().x, 1.0f / 64, 1e-6f);
    EXPECT_EQ(body.velocity().y, 0.0f);
    // Static gravity calls act on the current scene. Making a second scene makes it current, and
    // it starts with the default gravity.
    Scene other;
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
}

}  // namespace
