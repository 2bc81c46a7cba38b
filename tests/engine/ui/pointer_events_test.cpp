/*
 * Feeds simulated presses, moves and releases to an event system and checks which handlers hear of
 * them and in what order. The fixture supplies two images side by side on one canvas. Tests put
 * probes on the images they watch, set the input, step the scene, and then compare the shared log
 * with the expected events.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using Log = std::vector<std::string>;
using engine::Vector2;
using enginetest::kFrame;

class PointerEvents : public ::testing::Test, protected enginetest::UiScene {
protected:
    // The two images are built from canvas, so it has to stay declared before them; the UiScene
    // base is complete before all three.
    engine::GameObject& canvas = Canvas("canvas", 0);
    engine::Image& left = ImageAt(canvas, "left", {250, 500}, {200, 200});
    engine::Image& right = ImageAt(canvas, "right", {750, 500}, {200, 200});
};

TEST_F(PointerEvents, PressAndReleaseInOneFrameMakeAClick) {
    Probe(left);
    Tap({250, 500});
    EXPECT_EQ(log, (Log{"left:Down", "left:Up", "left:Click"}));
}

TEST_F(PointerEvents, ReleaseGoesToThePressedObjectWithoutAClickElsewhere) {
    events.SetPixelDragThreshold(10000);  // keep drags out of this one
    Probe(left);
    Probe(right);
    input.Press({250, 500});
    scene.Step(kFrame);
    input.Release({750, 500});
    scene.Step(kFrame);
    // Left spans x 150 to 350, so the release at 750 lies outside it: left still gets its Up, but
    // no Click follows for either image.
    EXPECT_EQ(log, (Log{"left:Down", "left:Up"}));
}

TEST_F(PointerEvents, EventsBubbleToTheFirstParentThatHandlesThem) {
    auto& icon = ImageAt(left.gameObject(), "icon", {250, 500}, {50, 50});
    Probe(left);
    Tap({250, 500});
    EXPECT_EQ(log, (Log{"left:Down", "left:Up", "left:Click"}));
    (void)icon;
}

TEST_F(PointerEvents, DragStartsOnlyPastTheThreshold) {
    events.SetPixelDragThreshold(10);
    Probe(left);
    input.Press({250, 500});
    scene.Step(kFrame);
    input.Move({257, 500});
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"left:Down"}));
    // From 250 to 260 is exactly the threshold of 10, which is enough to start the drag; the 7
    // pixels before were not.
    input.Move({260, 500});
    scene.Step(kFrame);
    input.Move({300, 500});
    // 300 is still inside left, so a Click follows even after a drag.
    input.Release({300, 500});
    scene.Step(kFrame);
    EXPECT_EQ(log, (Log{"left:Down", "left:BeginDrag", "left:Drag(260)", "left:Drag(300)", "left:Up",
                        "left:Click", "left:EndDrag"}));
}

TEST_F(PointerEvents, SwitchedOffHandlersReceiveNothing) {
    auto& probe = Probe(left);
    probe.SetEnabled(false);
    Tap({250, 500});
    EXPECT_TRUE(log.empty());
    probe.SetEnabled(true);
    events.SetEnabled(false);
    Tap({250, 500});
    EXPECT_TRUE(log.empty());
}

// A handler that destroys its own object at the press must not break the release.
class SelfDestroyer : public engine::Component, public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData&) override { engine::DestroyImmediate(gameObject()); }
};

TEST_F(PointerEvents, AnObjectDestroyedDuringThePressGetsNoRelease) {
    left.gameObject().AddComponent<SelfDestroyer>();
    Tap({250, 500});
    EXPECT_EQ(events.pressedObject(), nullptr);
    // Right has no handler, so this second tap only has to run to its end.
    Tap({750, 500});
}

}  // namespace
