// The tools that only move: the hint hand that waits for an idle player, the
// spinning head and the vibrating tool.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.hpp"
#include "game/tools/tarsk/handholding.hpp"
#include "game/tools/tarsk/rotation.hpp"
#include "game/tools/tarsk/shake.hpp"
#include "tests/game/tools/tarsk/drag_world.hpp"

namespace {

using drag_test::DragWorld;
using drag_test::kFrame;
using engine::Vector3;

class MotionToolsTest : public DragWorld {};

TEST_F(MotionToolsTest, TheHintHandStepsAsideAtAPressAndComesBackFiveSecondsAfterTheRelease) {
    engine::GameObject& object = Hidden("hint");
    auto& hint = object.AddComponent<Tarsk::Handholding>();
    engine::GameObject& hand = Hidden("hand");
    engine::GameObject& finger = hand.CreateChild("finger");
    hint.hand = &hand;
    object.SetActive(true);
    // The swing of the finger runs from the moment the hint is enabled, although the hand above it
    // is still switched off.
    Seconds(1.0);
    EXPECT_NEAR(finger.transform().localPosition().x, -0.8f, 1e-4f) << "one swing out";
    Seconds(1.0);
    EXPECT_NEAR(finger.transform().localPosition().x, 0.0f, 1e-4f) << "and back";
    // With the two seconds before, this stops one frame short of 5 s, so the next frame pins the
    // moment at which the hand appears.
    Seconds(3.0 - kFrame);
    EXPECT_FALSE(hand.activeSelf());
    Frames(1);
    EXPECT_TRUE(hand.activeSelf()) << "5 s without a press";

    Press(0, 0);
    Frames(1);
    EXPECT_FALSE(hand.activeSelf());
    // Longer than the 5 s wait, so a timer that ran on during the press would show the hand here.
    Seconds(8.0);
    EXPECT_FALSE(hand.activeSelf()) << "not while the finger is down";
    Release();
    Frames(1);
    // The release frame counts as the first of the wait: 1 + 318 + 1 frames make 320, which is 5
    // s.
    Seconds(5.0 - 2 * kFrame);
    EXPECT_FALSE(hand.activeSelf());
    Frames(1);
    EXPECT_TRUE(hand.activeSelf());
}

TEST_F(MotionToolsTest, WithoutAHandThatCanMoveThereIsNoHint) {
    for (bool withHand : {false, true}) {
        // A fresh capture for each pass, so that the warning of the first case cannot satisfy the
        // second.
        engine::LogCapture warnings;
        engine::GameObject& object = Hidden("hint");
        auto& hint = object.AddComponent<Tarsk::Handholding>();
        engine::GameObject& hand = Hidden("childless hand");
        // One pass leaves the hand unset; the other gives a hand without a child, which has
        // nothing to swing.
        if (withHand) hint.hand = &hand;
        object.SetActive(true);
        EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "no hint")) << withHand;
        // Past the 5 s at which a working hint would show its hand.
        Seconds(5.5);
        EXPECT_FALSE(hand.activeSelf()) << withHand;
        engine::DestroyImmediate(object);
    }
}

TEST_F(MotionToolsTest, TheHeadSpinsHalfATurnPerPeriodWhilePressedAndStopsWhereItIs) {
    engine::GameObject& head = Hidden("head");
    // The head starts at 30 degrees so that the reading after the press frame can tell a reset to
    // zero from a spin that goes on from the old angle.
    head.transform().SetRotation(engine::Quaternion::Euler({0, 0, 30}));
    head.AddComponent<Tarsk::Rotation>()._speed = 0.5f;
    head.SetActive(true);
    Press(0, 0);
    Frames(1);
    EXPECT_NEAR(head.transform().eulerAngles().z, 0.0f, 1e-4f) << "from zero";
    // A period of 0.5 s for half a turn makes 360 degrees a second, so 0.75 s turns 270 degrees.
    // Clockwise from 0 that reads as 360 - 270 = 90.
    Seconds(0.75);
    EXPECT_NEAR(head.transform().eulerAngles().z, 90.0f, 1e-2f) << "270 degrees round, clockwise";
    Release();
    Frames(1);
    // Taken after the release frame and compared for exact equality, so even a tiny further turn
    // would fail.
    const float stopped = head.transform().eulerAngles().z;
    Seconds(1.0);
    EXPECT_EQ(head.transform().eulerAngles().z, stopped);
}

TEST_F(MotionToolsTest, AHeadWithoutAPositivePeriodDoesNotSpin) {
    engine::GameObject& head = Hidden("head");
    head.AddComponent<Tarsk::Rotation>()._speed = 0.0f;
    head.SetActive(true);
    Press(0, 0);
    Seconds(0.5);
    EXPECT_EQ(head.transform().eulerAngles().z, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gives no spin"));
}

TEST_F(MotionToolsTest, TheToolShakesWithinItsStrengthAtWorldDepthZeroAndEndsAtItsStart) {
    engine::GameObject& parent = world.scene.CreateObject("holder");
    // The parent's depth of 2 and the child's local -2 cancel out at world depth 0. A shake that
    // set the local z to 0 instead would end up at world depth 2.
    parent.transform().SetPosition({0, 0, 2});
    engine::GameObject& object = parent.CreateChild("vibrator");
    object.SetActive(false);
    object.transform().SetLocalPosition({1, 1, -2});
    auto& shake = object.AddComponent<Tarsk::Shake>();
    shake._strength = 0.3f;
    object.SetActive(true);
    EXPECT_EQ(shake._startPos, Vector3(1, 1, -2));
    Press(0, 0);
    // Guards the limits below: a tool that never moved would keep within them too.
    bool moved = false;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        const Vector3 p = object.transform().localPosition();
        EXPECT_LE(std::fabs(p.x - 1.0f), 0.3f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 1.0f), 0.3f + 1e-4f);
        EXPECT_NEAR(object.transform().position().z, 0.0f, 1e-5f);
        moved = moved || p.x != 1.0f;
    }
    EXPECT_TRUE(moved);
    Release();
    Frames(1);
    EXPECT_EQ(object.transform().localPosition(), Vector3(1, 1, -2));
    // Gives a shake that outlived the release time to show itself after the position was put back.
    Seconds(0.5);
    EXPECT_EQ(object.transform().localPosition(), Vector3(1, 1, -2));
}

}  // namespace
