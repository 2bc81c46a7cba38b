/*
 * Checks how press, move, touch and key events become the per-frame state that scripts read
 * through the static Input calls. Events go into the scene's input system and show up when the
 * scene steps, so each test with a scene feeds events, steps a frame and then reads. Down and up
 * edges hold for the one frame after their events, while the hold follows the last event. Without
 * a scene the reads fall back to nothing pressed.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_system.hpp"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// A power of two, so the step is exact in binary floating point.
constexpr double kFrame = 1.0 / 64;

class InputFrames : public ::testing::Test {
protected:
    engine::Scene scene;
    InputSystem& input = InputSystem::Of(scene);
};

TEST_F(InputFrames, PressAndReleaseInOneFrameReportBothEdgesAndNoHold) {
    input.Press({10, 20});
    input.Release({10, 20});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::ButtonWentDown(0));
    EXPECT_TRUE(Input::ButtonWentUp(0));
    // The release came last, so nothing is held at the sample although both edges are reported.
    EXPECT_FALSE(Input::ButtonHeld(0));
    scene.Step(kFrame);
    EXPECT_FALSE(Input::ButtonWentDown(0));
    EXPECT_FALSE(Input::ButtonWentUp(0));
}

TEST_F(InputFrames, EdgesLastOneFrameWhileTheHoldLastsUntilRelease) {
    input.Press({5, 5});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::ButtonWentDown(0));
    EXPECT_TRUE(Input::ButtonHeld(0));
    scene.Step(kFrame);
    EXPECT_FALSE(Input::ButtonWentDown(0));
    EXPECT_TRUE(Input::ButtonHeld(0));
    input.Move({50, 60});
    input.Release({70, 80});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::ButtonWentUp(0));
    EXPECT_FALSE(Input::ButtonHeld(0));
    // The release carries its own position, and as the last event of the frame it wins over the
    // move to (50,60).
    EXPECT_EQ(Input::pointerPosition(), engine::Vector3(70, 80, 0));
}

TEST_F(InputFrames, ScriptWaitsForTheNextSample) {
    input.Press({1, 1});
    EXPECT_FALSE(Input::ButtonHeld(0));
    scene.Step(kFrame);
    EXPECT_TRUE(Input::ButtonHeld(0));
}

TEST_F(InputFrames, ReleaseThenPressInOneFrameKeepsTheButtonHeld) {
    input.Press({1, 1});
    scene.Step(kFrame);
    input.Release({1, 1});
    input.Press({2, 2});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::ButtonWentUp(0));
    EXPECT_TRUE(Input::ButtonWentDown(0));
    EXPECT_TRUE(Input::ButtonHeld(0));
}

TEST_F(InputFrames, FirstFingerDrivesThePrimaryButtonAndLaterFingersDoNot) {
    input.TouchBegin(7, {100, 200});
    scene.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::ButtonWentDown(0));
    EXPECT_EQ(Input::pointerPosition(), engine::Vector3(100, 200, 0));

    input.TouchBegin(8, {300, 300});
    input.TouchMove(7, {110, 220});
    scene.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Delta is the movement since the previous frame: (110,220) - (100,200) = (10,20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 20));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // Still finger 7's position, though finger 8 came down in this frame.
    EXPECT_EQ(Input::pointerPosition(), engine::Vector3(110, 220, 0));

    input.TouchEnd(8, {300, 300});
    scene.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 2);  // a lifted finger shows for its last frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::ButtonHeld(0));

    input.TouchEnd(7, {120, 230});
    scene.Step(kFrame);
    EXPECT_TRUE(Input::ButtonWentUp(0));
    scene.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::IsPressed());
}

TEST_F(InputFrames, TouchesLeaveTheButtonAloneWhenTheyDoNotDriveIt) {
    input.SetTouchesDriveButton(false);
    input.TouchBegin(1, {10, 10});
    scene.Step(kFrame);
    EXPECT_FALSE(Input::ButtonHeld(0));
    // IsPressed counts touches too, so it is true while the button stays up.
    EXPECT_TRUE(Input::IsPressed());
}

TEST_F(InputFrames, KeysWentDownForOneFrame) {
    input.Key(KeyCode::Space);
    scene.Step(kFrame);
    EXPECT_TRUE(Input::KeyWentDown(KeyCode::Space));
    EXPECT_FALSE(Input::KeyWentDown(KeyCode::Escape));
    scene.Step(kFrame);
    EXPECT_FALSE(Input::KeyWentDown(KeyCode::Space));
}

TEST(InputWithoutScene, ReadsAsNothingPressed) {
    EXPECT_FALSE(Input::ButtonHeld(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the last touch gives a default touch, with finger id 0.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

}  // namespace
