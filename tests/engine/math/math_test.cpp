/*
 * Checks the vector, quaternion and scalar helpers against values that can be worked out by hand.
 * The quaternion tests fix the conventions callers depend on: degrees, counter-clockwise turns
 * about z, and Euler angles applied z first, then x, then y, and read back from 0 up to 360.
 * Tables of cases feed the parameterised tests for Euler round trips, look rotations and scalar
 * functions. Comparisons use a tolerance where rounding can differ and == where a result has to be
 * exact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

// Compares rotations instead of angles, because different triples can describe one turn: -90 reads
// back as 270 and 725 as 5, and with x at 90 or -90 the y and z angles turn about the same axis,
// so they cannot be told apart.
TEST_P(EulerRoundTrip, AnglesReadBackAsTheSameRotation) {
    Quaternion q = Quaternion::Euler(GetParam());
    Vector3 e = q.eulerAngles();
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(e), q)) << e.x << " " << e.y << " " << e.z;
    for (float a : {e.x, e.y, e.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{0, 0, 45}, Vector3{0, 0, -90},
                                           Vector3{30, 0, 0}, Vector3{0, 200, 0}, Vector3{10, 20, 30},
                                           Vector3{90, 0, 0}, Vector3{-90, 45, 0}, Vector3{350, 10, 725}));

TEST(Quaternion, ZOnlyEulerReadsBackTheAngleInZeroTo360) {
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270, 1e-3);
    EXPECT_NEAR(Quaternion::Euler(0, 0, 45).eulerAngles().z, 45, 1e-3);
}

TEST(Quaternion, EulerOrderIsZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // (0,0,1): x by 90 takes it to (0,-1,0); y by 90 leaves that alone.
    EXPECT_TRUE(Vector3::Approximately(q * Vector3(0, 0, 1), {0, -1, 0}));
    // In a product the rightmost rotation acts first, so this is z by 30, then x, then y.
    Quaternion composed =
        Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 30);
    EXPECT_TRUE(Quaternion::Approximately(composed, Quaternion::Euler(90, 90, 30)));
}

TEST(Quaternion, RotatesVectorsCounterClockwiseAboutZ) {
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(
        Vector3::Approximately(Quaternion::AngleAxis(90, {0, 0, 1}) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(Vector3::Approximately(Quaternion::identity() * Vector3(1, 2, 3), {1, 2, 3}));
}

TEST(Quaternion, InverseUndoesAndAngleMeasures) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Quaternion::Approximately(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 60)), 60, 1e-2);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_NEAR(half.eulerAngles().z, 45, 1e-2);
}

TEST(Quaternion, LerpIsExactAtItsEndsAndClampsBeyondThem) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(0, 0, 80);
    // The dot has to be positive here: with a negative one the blend ends at -b, as
    // LerpGoesTheShortWayRound shows, and the == checks against b would fail.
    ASSERT_GT(Quaternion::Dot(a, b), 0.0f);
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Quaternion::Lerp(a, b, -2.0f), a);
    EXPECT_EQ(Quaternion::Lerp(a, b, 3.0f), b);
}

TEST(Quaternion, LerpMeetsSlerpHalfWayAndComesBackUnit) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 0, 120);
    const Quaternion half = Quaternion::Lerp(a, b, 0.5f);
    const Quaternion slerp = Quaternion::Slerp(a, b, 0.5f);
    // Half way the two agree apart from rounding: (0,0,0,1) and (0,0,0.866,0.5) average to
    // (0,0,0.433,0.75), whose length is 0.866, and dividing by that gives (0,0,0.5,0.866), a turn
    // of 60 degrees. Elsewhere between the ends they need not agree.
    EXPECT_NEAR(half.x, slerp.x, 1e-6f);
    EXPECT_NEAR(half.y, slerp.y, 1e-6f);
    EXPECT_NEAR(half.z, slerp.z, 1e-6f);
    EXPECT_NEAR(half.w, slerp.w, 1e-6f);
    EXPECT_NEAR(Quaternion::Dot(half, half), 1.0f, 1e-6f)
        << "the blend of two unit rotations is shorter than 1";
}

TEST(Quaternion, LerpGoesTheShortWayRound) {
    // 190 degrees one way is 170 the other: the quaternions' dot is negative.
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 0, 190);
    ASSERT_LT(Quaternion::Dot(a, b), 0.0f);
    // 190 degrees is the same as -170, so half way is -85, which reads back as 275.
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().z, 275.0f, 1e-3f) << "half of -170, not of 190";
    const Quaternion end = Quaternion::Lerp(a, b, 1.0f);
    EXPECT_EQ(end, Quaternion(-b.x, -b.y, -b.z, -b.w)) << "the same rotation as b, from a's side";
}

// The text goes into failure messages, not test names, so it may hold spaces and commas. The
// direction need not have unit length.
struct LookCase {
    const char* what;
    Vector3 forward;
    Vector3 up;
};

class LookRotations : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotations, TurnForwardOntoTheDirectionWithUpAsNearAsItCanBe) {
    const LookCase c = GetParam();
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    // NaN is ruled out first, since the cases with no direction, no up or both parallel are where
    // a division by a zero length would show.
    for (float v : {q.x, q.y, q.z, q.w}) ASSERT_FALSE(std::isnan(v)) << c.what;
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << c.what;
    const Vector3 forward = q * Vector3::forward();
    const Vector3 up = q * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(forward, up), 0.0f, 1e-5f) << c.what;
    if (c.forward == Vector3::zero()) {
        EXPECT_TRUE(Quaternion::Approximately(q, Quaternion::identity())) << c.what;
        return;
    }
    EXPECT_TRUE(Vector3::Approximately(forward, c.forward.normalized())) << c.what;
    // Up in the plane of the direction and the wished-for up, on its side.
    const Vector3 side = Vector3::Cross(c.up, c.forward);
    // With up zero or parallel to the direction the cross product vanishes, and no roll is nearer
    // to up than another, so the checks on up are skipped.
    if (side.normalized() == Vector3::zero()) return;
    // Side is at right angles to both wishes, so having no part along it keeps up in their plane:
    // forward (0,-2,5) and up (0,1,0) give side (5,0,0).
    EXPECT_NEAR(Vector3::Dot(up, side), 0.0f, 1e-4f) << c.what;
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Directions, LookRotations,
                         ::testing::Values(LookCase{"straight ahead", {0, 0, 1}, {0, 1, 0}},
                                           LookCase{"behind", {0, 0, -3}, {0, 1, 0}},
                                           LookCase{"aslant, down and to the left", {-1, -2, 3}, {0, 1, 0}},
                                           LookCase{"to the right with up along z", {5, 0, 0}, {0, 0, 1}},
                                           LookCase{"down onto a point below", {0, -2, 5}, {0, 1, 0}},
                                           LookCase{"along up", {0, 4, 0}, {0, 1, 0}},
                                           LookCase{"against up", {0, -1, 0}, {0, 1, 0}},
                                           LookCase{"along up, both backwards", {0, 0, -1}, {0, 0, -1}},
                                           LookCase{"no up at all", {1, 1, 0}, {0, 0, 0}},
                                           LookCase{"no direction", {0, 0, 0}, {0, 1, 0}}));

TEST(Quaternion, LookingStraightAheadWithUpIsNoTurn) {
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::LookRotation({0, 0, 2}), Quaternion::identity()));
    // Turning y onto x is a clockwise quarter turn about z, hence -90.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::LookRotation({0, 0, 1}, {1, 0, 0}),
                                          Quaternion::Euler(0, 0, -90)));
}

struct ScalarCase {
    const char* what;
    float got;
    float expected;
};

class Scalars : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(Scalars, Match) {
    EXPECT_NEAR(GetParam().got, GetParam().expected, 1e-5) << GetParam().what;
}

// Some worked cases: Repeat(-1, 360) adds one length to give 359, PingPong(3, 2) goes up to 2 and
// back to 1, and DeltaAngle(350, 10) is -340 plus a full turn. InverseLerp with equal ends answers
// 0 instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Mathf, Scalars,
    ::testing::Values(ScalarCase{"Clamp above", Mathf::Clamp(5.f, 0.f, 2.f), 2},
                      ScalarCase{"Clamp01 below", Mathf::Clamp01(-1.f), 0},
                      ScalarCase{"Lerp clamps t", Mathf::Lerp(0, 10, 1.5f), 10},
                      ScalarCase{"LerpUnclamped", Mathf::LerpUnclamped(0, 10, 1.5f), 15},
                      ScalarCase{"InverseLerp", Mathf::InverseLerp(2, 4, 3), 0.5f},
                      ScalarCase{"InverseLerp equal ends", Mathf::InverseLerp(2, 2, 3), 0},
                      ScalarCase{"Repeat negative", Mathf::Repeat(-1, 360), 359},
                      ScalarCase{"PingPong", Mathf::PingPong(3, 2), 1},
                      ScalarCase{"DeltaAngle wraps", Mathf::DeltaAngle(350, 10), 20},
                      ScalarCase{"DeltaAngle negative", Mathf::DeltaAngle(10, 350), -20},
                      ScalarCase{"MoveTowards stops at target", Mathf::MoveTowards(0, 1, 5), 1}),
    [](const auto& info) {
        std::string n = info.param.what;
        // Test names cannot contain spaces; the texts have to stay distinct once these are
        // removed.
        std::erase(n, ' ');
        return n;
    });

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    // Both accepted pairs are neighbouring floats, about 1.2e-7 apart near 1 and 0.008 apart near
    // 100000. A fixed tolerance wide enough for the second would also accept 1.001.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.01f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Vectors, BasicAlgebra) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5);
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
}

}  // namespace
