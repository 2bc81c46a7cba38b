// The press-drag-release loop that every second-family tool stands on, seen
// through a tool that only notes its steps.
#include "game/tools/tarsk/mouse_drag_base.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"
#include "tests/game/tools/tarsk/drag_world.hpp"

namespace {

using drag_test::DragWorld;
using engine::Vector3;
using Steps = std::vector<std::string>;

// Writes down each hook the base class calls, in order, so a test can compare the whole sequence
// and notice a missing or an extra step.
class RecordingTool : public Tarsk::MouseDragBase {
public:
    Steps steps;
    Vector3 lastDrag;

protected:
    void OnDown() override { steps.push_back("down"); }
    void OnDrag(const Vector3& worldPos) override {
        steps.push_back("drag");
        lastDrag = worldPos;
    }
    void OnUp() override { steps.push_back("up"); }
};

class MouseDragBaseTest : public DragWorld {
protected:
    // The tool is on from the start, unlike objects from Hidden, so the base class already has its
    // camera when a test begins.
    MouseDragBaseTest() : tool(world.scene.CreateObject("tool").AddComponent<RecordingTool>()) {}

    // Where the top bar's home button shows on the screen: over UI.
    engine::Vector2 OverTopBar() {
        return Top()._btnHome->GetComponent<engine::RectTransform>()->screenRect().center();
    }

    RecordingTool& tool;
};

TEST_F(MouseDragBaseTest, DragsFromThePressFrameAndFadesTheTopBarOutUntilTheRelease) {
    Press(1, 2);
    Frames(1);
    EXPECT_EQ(tool.steps, (Steps{"down", "drag"})) << "the press frame drags too";
    EXPECT_TRUE(tool.isDragging);
    EXPECT_NEAR(tool.lastDrag.x, 1.0f, 1e-4f);
    EXPECT_NEAR(tool.lastDrag.y, 2.0f, 1e-4f);
    // Raycasts are blocked off in the press frame itself, while the alpha takes time to fade and
    // is read only after a second.
    EXPECT_FALSE(TopGroup().blocksRaycasts());
    Move(-1, 0);
    Seconds(1.0);
    EXPECT_NEAR(tool.lastDrag.x, -1.0f, 1e-4f);
    EXPECT_EQ(TopGroup().alpha(), 0.0f);

    Release();
    Frames(1);
    EXPECT_EQ(tool.steps.back(), "up");
    EXPECT_FALSE(tool.isDragging);
    // The same holds on the way back: the bar takes input again in the release frame, and its
    // alpha is full half a second later.
    EXPECT_TRUE(TopGroup().blocksRaycasts());
    Seconds(0.5);
    EXPECT_EQ(TopGroup().alpha(), 1.0f);
}

TEST_F(MouseDragBaseTest, APressOverUiOnlyEndsWithUpAndLeavesTheTopBarAlone) {
    // Goes to the input as a screen point, since the Press helper takes world coordinates.
    world.input.Press(OverTopBar());
    Frames(3);
    world.input.Release(OverTopBar());
    Frames(1);
    // OnUp comes without an OnDown before it, so a tool's OnUp must not count on anything its
    // OnDown sets up.
    EXPECT_EQ(tool.steps, (Steps{"up"}));
    EXPECT_TRUE(TopGroup().blocksRaycasts());
    EXPECT_EQ(TopGroup().alpha(), 1.0f);
}

TEST_F(MouseDragBaseTest, APressAndReleaseInOneFrameGoesDownAndUpWithoutADrag) {
    Press(0, 0);
    Release();
    Frames(1);
    // The release is seen before the frame's drag step, so OnDrag may be left out between OnDown
    // and OnUp.
    EXPECT_EQ(tool.steps, (Steps{"down", "up"}));
    EXPECT_FALSE(tool.isDragging);
}

TEST_F(MouseDragBaseTest, ATurnedOffToolFadesTheBarInAndDragsOnWhenBackWhileTheFingerIsDown) {
    Press(0, 0);
    Frames(1);
    // Switching off calls no OnUp and keeps the drag state. The steps below hold one drag from
    // before and one from after, and none for the two frames in between.
    tool.gameObject().SetActive(false);
    EXPECT_TRUE(TopGroup().blocksRaycasts()) << "disabling fades the top bar in";
    Move(2, 0);
    Frames(2);
    tool.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(tool.steps, (Steps{"down", "drag", "drag"})) << "no new press, still dragging";
    EXPECT_NEAR(tool.lastDrag.x, 2.0f, 1e-4f);
    Release();
    Frames(1);
    EXPECT_EQ(tool.steps.back(), "up");
}

TEST_F(MouseDragBaseTest, WithoutAnyCameraPressesAndReleasesStillCountButNothingDrags) {
    engine::GameObject& object = Hidden("camera-less tool");
    auto& lone = object.AddComponent<RecordingTool>();
    // The camera has to be off before the tool is enabled, because the warning is expected from
    // the enable.
    world.camera->gameObject().SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no camera"));
    // Leaves the camera-less tool as the one that takes the press.
    tool.gameObject().SetActive(false);
    Press(0, 0);
    Frames(2);
    Release();
    Frames(1);
    EXPECT_EQ(lone.steps, (Steps{"down", "up"}));
}

}  // namespace
