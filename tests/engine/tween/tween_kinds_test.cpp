/*
 * Covers the separate kinds of tween on transforms: blendable and single-axis moves, scaling,
 * rotations and shakes. A test sets up objects, starts tweens and steps the fixture's scene, then
 * compares the transform with values worked out by hand. Run times are mostly multiples of the
 * binary frame length, so checks fall exactly on the middle or end of a tween. The shake tests are
 * parameterized, because returning to the start must hold across modes, loops and starting
 * rotations.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/random/random.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::RotateMode;
using engine::ShakeRandomness;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tween_test::kFrame;
using tween_test::TweenTest;

class TweenKinds : public TweenTest {};

TEST_F(TweenKinds, BlendableMovesAddUpWithEachOtherAndWithPlainMoves) {
    auto& obj = Make();
    obj.transform().SetPosition({1, 1, 0});
    // The three overlap in time. x gains 2 by 0.5 s, y loses 2 between 0.25 and 1.0 s, and z goes
    // out and back twice, so the sum ends at {1 + 2, 1 - 2, 0}. A tween that wrote absolute
    // positions would wipe out the others' share.
    Tweens::BlendableMoveBy(obj.transform(), {2, 0, 0}, 0.5).SetEase(Ease::InQuad);
    Tweens::BlendableMoveBy(obj.transform(), {0, -2, 0}, 0.75).SetDelay(0.25);
    Tweens::BlendableMoveBy(obj.transform(), {0, 0, 1}, 0.25).SetLoops(4, LoopType::Yoyo);
    Run(0.5);
    EXPECT_FLOAT_EQ(obj.transform().position().x, 3.0f);
    Run(0.5);
    EXPECT_TRUE(Vector3::Approximately(obj.transform().position(), {3, -1, 0}, 1e-5f));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenKinds, BlendableLocalMovesFollowTheParent) {
    auto& parent = Make("parent");
    auto& child = scene.CreateObject("child", &parent);
    // The two local moves add up to 2, which the parent's scale turns into 4 in the world.
    parent.transform().SetLocalScale({2, 2, 2});
    Tweens::BlendableLocalMoveBy(child.transform(), {1, 0, 0}, 0.5);
    Tweens::BlendableLocalMoveBy(child.transform(), {1, 0, 0}, 0.25);
    Run(0.5);
    EXPECT_FLOAT_EQ(child.transform().localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(child.transform().position().x, 4.0f);
}

TEST_F(TweenKinds, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    auto& obj = Make();
    // The three run at once on one transform. If one of them wrote back a whole stored position,
    // it would undo the others' axes.
    Tweens::MoveX(obj.transform(), 4.0f, 0.5);
    Tweens::LocalMoveY(obj.transform(), -2.0f, 0.25);
    Tweens::MoveZ(obj.transform(), 1.0f, 0.5).SetRelative();
    Run(0.5);
    EXPECT_EQ(obj.transform().position(), Vector3(4, -2, 1));
}

TEST_F(TweenKinds, ScaleUniformlyAndBack) {
    auto& obj = Make();
    auto s = Tweens::Sequence();
    s.Append(Tweens::Scale(obj.transform(), 1.1f, 0.2)).Append(Tweens::Scale(obj.transform(), 1.0f, 0.2));
    // Twelve frames, just short of the first leg's end at 0.2 s, so the object is still growing.
    Run(0.1875);
    EXPECT_GT(obj.transform().localScale().x, 1.0f);
    // One step far past the end. The scale must land on exactly 1, with nothing left over from
    // 1.1.
    scene.Step(1.0);
    EXPECT_EQ(obj.transform().localScale(), Vector3::one());
}

// Angles read back from 0 up to 360, so -15 shows as 345 in the checks below.
float ZAngle(const engine::GameObject& o) {
    return o.transform().eulerAngles().z;
}

TEST_F(TweenKinds, FastRotationTakesTheShortWayPerAngle) {
    auto& obj = Make();
    // -15 then 50: the second leg turns +65 degrees, not -295.
    auto s = Tweens::Sequence();
    s.Append(Tweens::Rotate(obj.transform(), {0, 0, -15}, 0.25).SetEase(Ease::Linear))
        .Append(Tweens::Rotate(obj.transform(), {0, 0, 50}, 0.25).SetEase(Ease::Linear));
    Run(0.25);
    EXPECT_NEAR(ZAngle(obj), 345.0f, 1e-3f);
    Run(0.125);
    // Halfway through the turn: -15 + 65 / 2 = 17.5. The long way round would read 197.5 here.
    EXPECT_NEAR(ZAngle(obj), 17.5f, 1e-3f);
    Run(0.125);
    EXPECT_NEAR(ZAngle(obj), 50.0f, 1e-3f);
}

TEST_F(TweenKinds, IncrementalHalfTurnsSpinSteadily) {
    auto& obj = Make();
    // An Incremental loop starts where the last one ended. After 0.25, 0.75 and 1.25 s the total
    // turn is -90, -270 and -450 degrees, read back as 270, 90 and 270. A half turn is as long
    // either way, so the sign given must decide the direction.
    Tweens::Rotate(obj.transform(), {0, 0, -180}, 0.5)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Run(0.25);
    EXPECT_NEAR(ZAngle(obj), 270.0f, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(ZAngle(obj), 90.0f, 1e-3f);
    Run(0.5);
    EXPECT_NEAR(ZAngle(obj), 270.0f, 1e-3f);
}

TEST_F(TweenKinds, RelativeRotationsStackUp) {
    auto& jack = Make();
    auto s = Tweens::Sequence();
    // Each entry has to add to the angle its predecessor left: five times -5 is -25, read as 335.
    // The five take 1.5 s, so the single 2 s step below covers them all.
    for (int i = 0; i < 5; ++i) s.Append(Tweens::Rotate(jack.transform(), {0, 0, -5}, 0.3).SetRelative());
    scene.Step(2.0);
    EXPECT_NEAR(ZAngle(jack), 335.0f, 1e-3f);
    // Back to zero the short way: +25 degrees.
    Tweens::Rotate(jack.transform(), {0, 0, 0}, 0.5).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(ZAngle(jack), 347.5f, 1e-3f);
}

TEST_F(TweenKinds, ShortestRotationFollowsTheArcToAnOrientation) {
    auto& camera = Make();
    const Quaternion to = Quaternion::Euler(0, 0, 270);
    Tweens::Rotate(camera.transform(), to, 0.5).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(ZAngle(camera), 315.0f, 1e-3f);  // -45, not +135
    Run(0.25);
    EXPECT_TRUE(Quaternion::Approximately(camera.transform().rotation(), to));
}

TEST_F(TweenKinds, LocalRotationIsRelativeToTheParent) {
    auto& parent = Make("parent");
    auto& child = scene.CreateObject("child", &parent);
    // The turned parent tells the two spaces apart: 30 degrees locally is 90 + 30 = 120 in the
    // world.
    parent.transform().SetEulerAngles({0, 0, 90});
    Tweens::LocalRotate(child.transform(), {0, 0, 30}, 0.25);
    Run(0.25);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(ZAngle(child), 120.0f, 1e-3f);
}

// One shake setup. The name becomes part of the test's name, strength is a distance for positions
// and degrees for rotations, and loops also sets how long the test runs.
struct ShakeCase {
    const char* name;
    bool rotation;
    Vector3 strength;
    bool fadeOut;
    bool snapping;
    ShakeRandomness mode;
    int loops;
    LoopType type;
};

class Shakes : public TweenTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shakes, MoveAndEndExactlyAtTheStartValue) {
    const ShakeCase& c = GetParam();
    auto& obj = Make();
    obj.transform().SetLocalPosition({0.3f, -1.7f, 0.0f});
    obj.transform().SetLocalEulerAngles({0, 0, 12.5f});
    // Read back instead of using the literals above, since the angles pass through a quaternion
    // and the end is compared exactly.
    const Vector3 startPosition = obj.transform().localPosition();
    const Quaternion startRotation = obj.transform().localRotation();
    Tween t =
        c.rotation
            ? Tweens::ShakeRotation(obj.transform(), 0.5, c.strength, 10, 90, c.snapping, c.fadeOut, c.mode)
            : Tweens::ShakePosition(obj.transform(), 0.5, c.strength, 10, 90, c.snapping, c.fadeOut, c.mode);
    t.SetLoops(c.loops, c.type);
    bool moved = false;
    // Without this a shake that did nothing would pass, as its end equals its start. Watching both
    // position and rotation lets one callback serve both kinds.
    t.OnUpdate([&] {
        moved = moved || obj.transform().localPosition() != startPosition ||
                obj.transform().localRotation() != startRotation;
    });
    // Just the tween's full length, so the last frame must both finish it and put the start value
    // back.
    Run(0.5 * c.loops);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(t.IsActive());
    // No tolerance, also for three Incremental loops: a shake has no net movement that could add
    // up from loop to loop.
    EXPECT_EQ(obj.transform().localPosition(), startPosition);
    EXPECT_EQ(obj.transform().localRotation(), startRotation);
}

// Euler-built rotations are unit only to within rounding; renormalising the
// start value on the way back would leave the object one ulp off.
class RotationShakeStarts : public TweenTest, public ::testing::WithParamInterface<Vector3> {};

TEST_P(RotationShakeStarts, EndBitForBitAtTheStartValue) {
    auto& obj = Make();
    obj.transform().SetLocalEulerAngles(GetParam());
    const Quaternion start = obj.transform().localRotation();
    Tweens::ShakeRotation(obj.transform(), 0.25, {0, 0, 30}, 10, 90, false, true, ShakeRandomness::Full);
    Run(0.5);
    const Quaternion end = obj.transform().localRotation();
    // Bytes are compared because == on floats cannot tell 0.0 from -0.0.
    EXPECT_EQ(std::memcmp(&end, &start, sizeof start), 0)
        << end.x << ' ' << end.y << ' ' << end.z << ' ' << end.w;
}

INSTANTIATE_TEST_SUITE_P(Tweens, RotationShakeStarts,
                         ::testing::Values(Vector3{0, 0, 7}, Vector3{0, 0, 55}, Vector3{1, 20, 30},
                                           Vector3{-33, 120, 271}));

// Names must be unique and made of letters, digits or underscores, as GoogleTest builds the test
// names from them.
INSTANTIATE_TEST_SUITE_P(
    Tweens, Shakes,
    ::testing::Values(
        ShakeCase{"Position",
                  false,
                  {0.05f, 0.05f, 0.05f},
                  true,
                  false,
                  ShakeRandomness::Full,
                  1,
                  LoopType::Restart},
        ShakeCase{
            "PositionSnapped", false, {3, 3, 0}, true, true, ShakeRandomness::Full, 1, LoopType::Restart},
        ShakeCase{"PositionNoFade",
                  false,
                  {0.2f, 0.2f, 0.2f},
                  false,
                  false,
                  ShakeRandomness::Harmonic,
                  1,
                  LoopType::Restart},
        ShakeCase{"PositionIncrementalLoops",
                  false,
                  {0.2f, 0.2f, 0.2f},
                  true,
                  false,
                  ShakeRandomness::Full,
                  3,
                  LoopType::Incremental},
        ShakeCase{"Rotation", true, {0, 0, 15}, true, false, ShakeRandomness::Full, 1, LoopType::Restart},
        ShakeCase{"RotationYoyo", true, {0, 0, 3}, true, false, ShakeRandomness::Full, 2, LoopType::Yoyo}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenKinds, ShakesDrawFromTheEnginesSeededRandomSource) {
    // Samples a new object's shake at 0.125 s of 0.5 s, while it is still displaced. Earlier
    // shakes are still running when the seed is set again, so equal results also need them to take
    // no further numbers from the source.
    auto shakeOnce = [this](std::uint64_t seed) {
        engine::Random::Seed(seed);
        auto& obj = Make();
        Tweens::ShakePosition(obj.transform(), 0.5, 1.0f).SetEase(Ease::Linear);
        Run(0.125);
        return obj.transform().localPosition();
    };
    const Vector3 a = shakeOnce(7);
    const Vector3 b = shakeOnce(7);
    const Vector3 c = shakeOnce(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The source is shared by the whole process, so the seed must not carry over into other tests.
    engine::Random::Reset();
}

TEST_F(TweenKinds, ShakeFadesOut) {
    auto& obj = Make();
    float early = 0, late = 0;
    Tween t = Tweens::ShakeRotation(obj.transform(), 1.0, {0, 0, 10}).SetEase(Ease::Linear);
    t.OnUpdate([&] {
        // DeltaAngle makes the angle signed, so 355 counts as a swing of 5. The time picks the
        // same variable on both sides of the assignment, which keeps one maximum for before 0.3 s
        // and one for after.
        const float z = std::fabs(engine::Mathf::DeltaAngle(0, obj.transform().localEulerAngles().z));
        (engine::Time::time() < 0.3f ? early : late) =
            std::max(z, engine::Time::time() < 0.3f ? early : late);
    });
    Run(1.0);
    EXPECT_GT(early, late);
    // The strength caps the swing in degrees, and the small extra allows for the conversion
    // through a quaternion.
    EXPECT_LE(early, 10.0f + 1e-3f);
}

}  // namespace
