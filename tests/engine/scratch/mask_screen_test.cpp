/*
 * Follows a scratch from a screen point, through the camera and the mask's pose, down to a single
 * pixel of the grid, and then checks how scratches join into strokes. The points come either from
 * direct calls or from pointer events that take effect when the scene steps a frame. The fixture
 * fixes the screen size and one main camera, so expected pixels can be worked out by hand. Stroke
 * tests depend on the order of scratches, frames and EndStroke calls, since that order decides
 * whether two points are connected.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "tests/engine/scratch/scratch_fixture.hpp"

namespace {

using engine::ScratchMask;
using engine::Vector2;
using engine::Vector3;

// A 1000 x 1000 screen and a camera at (0, 0, -10) of size 5: ten world units
// across, so one world unit is 100 screen pixels. A 200 x 100 pixel sprite at
// 100 pixels per unit at the origin then lines up with the screen pixel for
// pixel, offset by (400, 450).
class MaskOnScreen : public scratch_test::MaskFixture {
protected:
    // Belongs to an object of the scene; tests move it or change its lens through this pointer.
    engine::Camera* cam = nullptr;

    void SetUp() override {
        // The size is set by a static call and not on the scene, so it is set anew for each test.
        engine::Screen::Set(1000, 1000);
        auto& o = scene.CreateObject("Camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition({0, 0, -10});
        cam = &o.AddComponent<engine::Camera>();
        cam->SetOrthographicSize(5);
    }

    // The half puts the point on the pixel's centre: pixel (30, 40) gives (430.5, 490.5). It holds
    // only while the camera and the mask keep their default pose.
    static Vector2 ScreenOfPixel(int x, int y) { return {400.5f + x, 450.5f + y}; }
};

// One pose of camera, parent and mask, with a screen point and the single pixel that it must hit.
struct PoseCase {
    std::string name;
    Vector3 cameraPosition;
    bool perspective;
    Vector3 parentPosition;
    Vector3 maskPosition;  // local, under the parent
    float maskDegrees;
    float maskScale;
    Vector2 screen;
    int pixelX, pixelY;  // the pixel whose centre lies under the screen point
};

class ScreenPoints : public MaskOnScreen, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(ScreenPoints, HitThePixelUnderThePointThroughTheMasksCamera) {
    const PoseCase& c = GetParam();
    cam->transform().SetPosition(c.cameraPosition);
    if (c.perspective) {
        cam->SetOrthographic(false);
        // At 90 degrees the visible half height equals the depth. From 20 units away the 1000
        // pixels span 40 units, 25 pixels per unit, so pixel (100, 50), centred at 0.005, appears
        // at 500.125.
        cam->SetFieldOfView(90);
    }
    ScratchMask& mask = MakeMask(200, 100);
    auto& parent = scene.CreateObject("Parent");
    parent.transform().SetPosition(c.parentPosition);
    mask.gameObject().SetParent(&parent, false);
    // The pose is local, so it is set after parenting. Under a parent at (-2, -1), pixel (10, 20)
    // with local centre (-0.895, -0.295) lands at world (-2.895, -1.295), which is screen (210.5,
    // 370.5).
    mask.transform().SetLocalPosition(c.maskPosition);
    mask.transform().SetLocalEulerAngles({0, 0, c.maskDegrees});
    mask.transform().SetLocalScale({c.maskScale, c.maskScale, 1});
    // Neighbouring centres are a whole pixel away, so 0.6 leaves room for rounding in the
    // transforms without touching a second pixel.
    mask.SetBrushRadius(0.6f);  // one pixel when its centre is under the point

    mask.ScratchAtScreen({c.screen.x, c.screen.y, 0});
    EXPECT_TRUE(mask.coverage().IsWorkedOff(c.pixelX, c.pixelY));
    EXPECT_EQ(mask.coverage().workedOffCount(), 1);
}

// Each screen point is worked out by hand from the pixel centre: local point
// = ((x + 0.5) / 200 - 0.5) * 2, ((y + 0.5) / 100 - 0.5) * 1, carried through
// the mask's pose and the camera.
INSTANTIATE_TEST_SUITE_P(
    Poses, ScreenPoints,
    ::testing::Values(
        PoseCase{"centred", {0, 0, -10}, false, {}, {}, 0, 1, {500.5f, 500.5f}, 100, 50},
        PoseCase{"moved", {0, 0, -10}, false, {}, {1, 0.5f, 0}, 0, 1, {500.5f, 500.5f}, 0, 0},
        PoseCase{"quarterTurn", {0, 0, -10}, false, {}, {}, 90, 1, {450.5f, 599.5f}, 199, 99},
        PoseCase{"doubled", {0, 0, -10}, false, {}, {}, 0, 2, {601, 551}, 150, 75},
        PoseCase{"underAMovedParent", {0, 0, -10}, false, {-2, -1, 0}, {}, 0, 1, {210.5f, 370.5f}, 10, 20},
        PoseCase{"cameraElsewhere", {3, -2, -10}, false, {}, {3, -2, 0}, 0, 1, {500.5f, 500.5f}, 100, 50},
        // Twenty units high at the mask's depth of 10: one unit is 50 pixels.
        PoseCase{"perspective", {0, 0, -10}, true, {}, {}, 0, 1, {500.25f, 500.25f}, 100, 50},
        PoseCase{
            "perspectiveCameraFurtherBack", {0, 0, -20}, true, {}, {}, 0, 1, {500.125f, 500.125f}, 100, 50}),
    [](const auto& info) { return info.param.name; });

TEST_F(MaskOnScreen, AGivenCameraIsUsedInsteadOfTheMainOne) {
    auto& other = scene.CreateObject("Other");
    other.transform().SetPosition({1, 0.5f, -10});
    auto& otherCam = other.AddComponent<engine::Camera>();
    otherCam.SetOrthographicSize(5);
    ScratchMask& mask = MakeMask(200, 100);
    mask.SetBrushRadius(0.6f);
    mask.SetCamera(&otherCam);
    // The screen centre looks at (1, 0.5): the mask's top-right corner.
    mask.ScratchAtScreen({499.5f, 499.5f, 0});
    // Through the main camera the same screen point would hit pixel (99, 49) instead.
    EXPECT_TRUE(mask.coverage().IsWorkedOff(199, 99));
}

TEST_F(MaskOnScreen, WithoutACameraNothingIsScratched) {
    // The camera component stays in place; without the tag the mask no longer finds it.
    cam->gameObject().SetTag("Untagged");
    engine::LogCapture log;
    ScratchMask& mask = MakeMask(200, 100);
    mask.ScratchAtScreen({500, 500, 0});
    mask.ScratchAtScreen({500, 500, 0});
    EXPECT_EQ(mask.coverage().workedOffCount(), 0);
    // Both calls fail for the same reason, but it is logged once.
    EXPECT_EQ(log.Count("no camera"), 1);
}

struct InputCase {
    std::string name;
    bool inputOn;
    bool componentEnabled;
    bool press;
    // Expected outcome, true only when the three switches above are all on.
    bool scratched;
};

class PointerInput : public MaskOnScreen, public ::testing::WithParamInterface<InputCase> {};

TEST_P(PointerInput, ScratchesAtThePointerOnlyWhenSwitchedOnAndPressed) {
    const InputCase& c = GetParam();
    ScratchMask& mask = MakeMask(200, 100, c.inputOn);
    mask.SetEnabled(c.componentEnabled);
    mask.SetBrushRadius(0.6f);
    // The pointer event goes in before the step, because it is the frame that turns it into a
    // scratch.
    auto& input = engine::InputSystem::Of(scene);
    if (c.press)
        input.Press(ScreenOfPixel(30, 40));
    else
        input.Move(ScreenOfPixel(30, 40));
    scene.Step(1.0 / 64);
    EXPECT_EQ(mask.coverage().IsWorkedOff(30, 40), c.scratched);
    EXPECT_EQ(mask.coverage().workedOffCount(), c.scratched ? 1 : 0);
}

// Each refused case differs from the first in one switch, which shows that every one of them is
// needed.
INSTANTIATE_TEST_SUITE_P(Switch, PointerInput,
                         ::testing::Values(InputCase{"onAndPressed", true, true, true, true},
                                           InputCase{"onNotPressed", true, true, false, false},
                                           InputCase{"off", false, true, true, false},
                                           InputCase{"componentDisabled", true, false, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MaskOnScreen, InputOnByDefaultAndExplicitCallsStillScratchWhenOff) {
    // This mask is added directly because MakeMask always sets the input switch and would hide the
    // default.
    ScratchMask& mask = scene.CreateObject("Bare").AddComponent<ScratchMask>();
    EXPECT_TRUE(mask.inputEnabled());
    ScratchMask& off = MakeMask(200, 100, false);
    off.ScratchHole({10, 10});
    EXPECT_GT(off.coverage().workedOffCount(), 0);
}

// Starts with pointer input on and a brush of radius 2, far narrower than the distances between
// points, so the pixels in between are worked only if the points are joined.
class StrokeJoining : public MaskOnScreen {
protected:
    ScratchMask* mask = nullptr;
    engine::InputSystem* input = nullptr;

    void SetUp() override {
        // The base sets up the screen and the camera that turn pointer positions into pixels.
        MaskOnScreen::SetUp();
        mask = &MakeMask(200, 100, true);
        mask->SetBrushRadius(2);
        input = &engine::InputSystem::Of(scene);
    }
    void Frame() { scene.Step(1.0 / 64); }
};

TEST_F(StrokeJoining, APointerDraggedFastLeavesNoGap) {
    input->Press(ScreenOfPixel(20, 50));
    Frame();
    input->Move(ScreenOfPixel(180, 50));
    Frame();
    // The pointer was seen at only two places, 160 pixels apart; every pixel between them must
    // come from the joining.
    for (int x = 20; x <= 180; ++x) ASSERT_TRUE(mask->coverage().IsWorkedOff(x, 50)) << x;
}

TEST_F(StrokeJoining, ReleasingThePointerEndsItsStroke) {
    input->Press(ScreenOfPixel(20, 50));
    Frame();
    input->Release(ScreenOfPixel(20, 50));
    // This frame lets the mask see the pointer up. The next press then starts afresh, and pixel
    // (100, 50) on the way stays untouched.
    Frame();
    input->Press(ScreenOfPixel(180, 50));
    Frame();
    EXPECT_TRUE(mask->coverage().IsWorkedOff(180, 50));
    EXPECT_FALSE(mask->coverage().IsWorkedOff(100, 50));
}

TEST_F(StrokeJoining, ExplicitScratchesOnSuccessiveFramesAreJoined) {
    mask->SetInputEnabled(false);
    mask->ScratchHole({20.5f, 30.5f});
    Frame();
    mask->ScratchHole({150.5f, 30.5f});
    // Pixel 85 is the midpoint of 20.5 and 150.5, and one frame between the scratches does not
    // break the stroke.
    EXPECT_TRUE(mask->coverage().IsWorkedOff(85, 30));
}

TEST_F(StrokeJoining, AFrameWithoutAScratchOrEndStrokeStartsANewStroke) {
    mask->SetInputEnabled(false);
    mask->ScratchHole({20.5f, 30.5f});
    Frame();
    // The second frame passes without any scratch, which ends the stroke; a single frame would
    // still join.
    Frame();
    mask->ScratchHole({150.5f, 30.5f});
    mask->EndStroke();
    mask->ScratchHole({150.5f, 80.5f});
    EXPECT_FALSE(mask->coverage().IsWorkedOff(85, 30));
    // Midpoint of the jump from y 30.5 to 80.5, kept clear by EndStroke although no frame has
    // passed.
    EXPECT_FALSE(mask->coverage().IsWorkedOff(150, 55));
}

TEST_F(StrokeJoining, AToolScratchingBesideThePointerIsNotJoinedToIt) {
    input->Press(ScreenOfPixel(20, 20));
    Frame();
    mask->ScratchHole({180.5f, 80.5f});
    input->Move(ScreenOfPixel(22, 20));
    Frame();
    mask->ScratchHole({182.5f, 80.5f});
    EXPECT_TRUE(mask->coverage().IsWorkedOff(21, 20));
    EXPECT_TRUE(mask->coverage().IsWorkedOff(181, 80));
    // The midpoint between pointer and tool. Their calls alternate here, so a single shared last
    // point would draw a line straight through it.
    EXPECT_FALSE(mask->coverage().IsWorkedOff(100, 50));
}

}  // namespace
