/*
 * Checks an effect that moves its object in a small circle while the pointer is pressed, once a
 * first 0.75 s has passed. Two things are kept apart throughout: the wobble, which follows the
 * press, and the `isVibrating` flag, which decides whether a stop puts the object back. The
 * fixture places the object at a known rest position before the effect is added, and computes the
 * expected position from the pressed time alone.
 */
#include "game/tools/vibration_effect.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::Vector3;

// No part is zero, so a stop that put the object at the origin, or a wobble that changed z, would
// show.
constexpr Vector3 kRest{1, 2, 0.5f};

class VibrationTest : public tools_test::ToolWorld {
protected:
    // Made and switched on; nothing has stepped since.
    VibrationEffect& MakeWobble() {
        auto& object = scene.CreateObject("tarp");
        object.transform().SetLocalPosition(kRest);
        return object.AddComponent<VibrationEffect>();
    }

    // A 200 x 200 image at the screen centre, under the pointer there.
    void AddUiAtCentre() {
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        auto& panel = canvas.CreateChild("Panel");
        panel.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
        panel.AddComponent<engine::Image>();
    }

    // The offset always has length 0.05: with no pressed time it is (0, 0.05), not zero. A
    // wobbling object is therefore never exactly at rest, which the checks for "not kRest" rely
    // on.
    static Vector3 Wobbled(float pressedSeconds) {
        const float a = VibrationEffect::vibrationSpeed * pressedSeconds;
        return {kRest.x + 0.05f * std::sin(a), kRest.y + 0.05f * std::cos(a), kRest.z};
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_EQ(actual.z, expected.z);
    }
};

TEST_F(VibrationTest, StaysStillForThreeQuartersOfASecondThenWobblesOnPressedFramesOnly) {
    VibrationEffect& wobble = MakeWobble();
    input().Press({100, 100});
    // 47 frames stay still and the 48th is the first to wobble, so the 10 frames that follow all
    // count as pressed time.
    Frames(tools_test::kArmingFrames - 1);
    EXPECT_EQ(wobble.transform().localPosition(), kRest) << "pressed, but still in the first 0.75 s";
    Frames(10);
    ExpectNear(wobble.transform().localPosition(), Wobbled(10.0f / 64));
    input().Release({100, 100});
    // Letting go freezes both position and phase. The next press goes on from 10/64 s to 13/64 s
    // and does not start over.
    Frames(5);
    ExpectNear(wobble.transform().localPosition(), Wobbled(10.0f / 64));
    input().Press({100, 100});
    Frames(3);
    ExpectNear(wobble.transform().localPosition(), Wobbled(13.0f / 64));

    // The test never called StartVibration: the flag came on by itself, so this stop finds it set
    // and puts the object back.
    wobble.StopVibration();
    EXPECT_EQ(wobble.transform().localPosition(), kRest);
    EXPECT_FALSE(wobble.isVibrating);
    Frames(1);
    wobble.StopVibration();
    EXPECT_NE(wobble.transform().localPosition(), kRest)
        << "the wobble ignores the flag; a second stop does nothing";
}

TEST_F(VibrationTest, APointerOverUiKeepsTheFlagOffButNotTheWobble) {
    AddUiAtCentre();
    input().Move({500, 500});
    VibrationEffect& wobble = MakeWobble();
    Frames(1);
    EXPECT_FALSE(wobble.isVibrating);
    wobble.StartVibration();
    EXPECT_FALSE(wobble.isVibrating);
    input().Press({500, 500});
    // With the frame already run this makes 49, just past the 47 that stay still.
    Frames(tools_test::kArmingFrames);
    const Vector3 moved = wobble.transform().localPosition();
    EXPECT_NE(moved, kRest);
    wobble.StopVibration();
    EXPECT_EQ(wobble.transform().localPosition(), moved) << "never started, so nothing to stop";
}

TEST_F(VibrationTest, StartAndStopBeforeTheFirstUpdateKeepTheObjectWhereItStands) {
    VibrationEffect& stopped = MakeWobble();
    stopped.StopVibration();
    EXPECT_EQ(stopped.transform().localPosition(), kRest);

    VibrationEffect& started = MakeWobble();
    started.StartVibration();
    started.StopVibration();
    EXPECT_EQ(started.transform().localPosition(), kRest);
    // The rest position must come out right even when start and stop were called before any
    // update.
    Frames(1);
    EXPECT_EQ(started.originalPosition, kRest);
    EXPECT_EQ(stopped.originalPosition, kRest);
}

}  // namespace
