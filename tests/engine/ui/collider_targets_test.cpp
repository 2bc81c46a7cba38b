/*
 * Checks that world objects with 2D colliders receive pointer events through a camera with a
 * raycaster, as UI elements do. Each test places boxes in front of a camera, feeds taps or moves
 * at screen pixels, and compares the handler calls that probes write to `log`. Screen x maps to
 * world x as camera x + (pixel - 500) / 100, which explains the positions chosen. The tests also
 * settle who wins when UI, several colliders or several cameras compete for one point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/collider_raycaster.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using Log = std::vector<std::string>;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using enginetest::kFrame;

// A camera at (x, 0, -10) of size 5 over the 1000 x 1000 screen, so one world
// unit is 100 pixels and the camera's own x, y sit at the screen centre; with
// a raycaster beside it. One-unit boxes stand in the world.
class ColliderTargets : public ::testing::Test, protected enginetest::UiScene {
protected:
    // The active flag is set before the components are added, so with `active` false the camera
    // and raycaster begin life on an inactive object.
    engine::ColliderRaycaster& Eye(const std::string& name, float x = 0, bool active = true) {
        auto& object = scene.CreateObject(name);
        object.SetActive(active);
        object.transform().SetPosition({x, 0, -10});
        object.AddComponent<engine::Camera>().SetOrthographicSize(5);
        return object.AddComponent<engine::ColliderRaycaster>();
    }

    // `at` is a world position even with a parent, since it is set after the child has been
    // attached.
    GameObject& Box(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
        auto& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>();
        return object;
    }

    // The probe supplies the event handlers; a plain Box has a collider but nothing that handles a
    // pointer event.
    GameObject& ProbedBox(const std::string& name, Vector3 at) {
        GameObject& object = Box(name, at);
        object.AddComponent<enginetest::PointerProbe>(log);
        return object;
    }
};

TEST_F(ColliderTargets, AUiImageOverAColliderTakesThePointer) {
    Eye("camera");
    ProbedBox("piece", {0, 0, 0});
    // The button covers pixels 470 to 530 and the piece 450 to 550, so 500 is on both and 540 is
    // on the piece alone.
    Probe(ImageAt(Canvas("canvas", 0), "button", {500, 500}, {60, 60}));
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"button:Down", "button:Up", "button:Click"}));
    log.clear();
    Tap({540, 500});  // beside the button, still on the piece
    EXPECT_EQ(log, (Log{"piece:Down", "piece:Up", "piece:Click"}));
}

TEST_F(ColliderTargets, AWorldObjectIsPressedDraggedAndReleasedAsUiIs) {
    Eye("camera");
    ProbedBox("piece", {0, 0, 0});
    input.Press({500, 500});
    scene.Step(kFrame);
    // Moving 20 pixels is enough to begin the drag, and the first Drag comes in the same frame.
    input.Move({520, 500});
    scene.Step(kFrame);
    // Released off the piece: the release still goes to it, the click does not.
    input.Move({800, 500});
    input.Release({800, 500});
    scene.Step(kFrame);
    // Pixel 800 is world x 3, far off the piece, which still gets the drag, the release and the
    // end of the drag in that order.
    EXPECT_EQ(log, (Log{"piece:Down", "piece:BeginDrag", "piece:Drag(520)", "piece:Drag(800)", "piece:Up",
                        "piece:EndDrag"}));
}

TEST_F(ColliderTargets, TheColliderNearestTheCameraWinsThenTheFirstMade) {
    Eye("camera");
    ProbedBox("first at 0", {0, 0, 0});
    // At z -1 this box is 9 units from the camera, the others 10. It spans x -0.3 to 0.7, so pixel
    // 460, which is x -0.4, misses it and leaves two boxes at equal distance, where the one made
    // first wins.
    ProbedBox("nearer", {0.2f, 0, -1});
    ProbedBox("second at 0", {0, 0, 0});
    Tap({500, 500});
    Tap({460, 500});  // off the nearer box
    EXPECT_EQ(log, (Log{"nearer:Down", "nearer:Up", "nearer:Click", "first at 0:Down", "first at 0:Up",
                        "first at 0:Click"}));
}

TEST_F(ColliderTargets, AColliderWithoutHandlersPassesTheEventsToItsParent) {
    Eye("camera");
    // Spans x 1.5 to 2.5, clear of the tap at x 0. The events can reach it only by way of its
    // child.
    GameObject& piece = ProbedBox("piece", {2, 0, 0});
    Box("handle", {0, 0, -0.5f}, &piece);  // a child one unit wide at the screen centre
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"piece:Down", "piece:Up", "piece:Click"}));
}

TEST_F(ColliderTargets, TriggersAreHitAsSolidCollidersAre) {
    Eye("camera");
    ProbedBox("socket", {0, 0, 0}).GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"socket:Down", "socket:Up", "socket:Click"}));
}

// Each row spoils one link of a setup that would otherwise be hit, and the tap must then reach
// nothing.
TEST_F(ColliderTargets, NothingIsHitWithoutALiveRaycasterCameraAndCollider) {
    using Eye_ = engine::ColliderRaycaster;
    // The alias used here is needed because the fixture's method Eye has the plain name and is
    // called in the loop below.
    struct Case {
        const char* what;
        std::function<void(Eye_&, GameObject& piece)> spoil;
    };
    const Case cases[] = {
        {"raycaster switched off", [](Eye_& eye, GameObject&) { eye.SetEnabled(false); }},
        {"camera object switched off", [](Eye_& eye, GameObject&) { eye.gameObject().SetActive(false); }},
        {"camera switched off",
         [](Eye_& eye, GameObject&) { eye.GetComponent<engine::Camera>()->SetEnabled(false); }},
        {"no raycaster", [](Eye_& eye, GameObject&) { engine::DestroyImmediate(eye); }},
        {"collider switched off",
         [](Eye_&, GameObject& piece) { piece.GetComponent<engine::BoxCollider2D>()->SetEnabled(false); }},
        {"piece switched off", [](Eye_&, GameObject& piece) { piece.SetActive(false); }},
        {"piece on a masked-out layer",
         [](Eye_& eye, GameObject& piece) {
             // The mask keeps every layer but 3, so moving the piece to layer 3 hides it from this
             // raycaster.
             piece.SetLayer(3);
             eye.SetLayerMask(~(1 << 3));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Eye_& eye = Eye("camera");
        // Taken before spoiling, because one row destroys the raycaster and `eye` must not be used
        // after that.
        GameObject& camera = eye.gameObject();
        GameObject& piece = ProbedBox("piece", {0, 0, 0});
        c.spoil(eye, piece);
        Tap({500, 500});
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(events.pressedObject(), nullptr);
        // Both objects go before the next row; an intact camera or piece left over could take its
        // tap.
        engine::DestroyImmediate(camera);
        engine::DestroyImmediate(piece);
        // Keeps a failed row from making the following rows fail too.
        log.clear();
    }
}

TEST_F(ColliderTargets, ThePointerOverAColliderIsNotOverUi) {
    Eye("camera");
    ProbedBox("piece", {0, 0, 0});
    input.Move({500, 500});
    scene.Step(kFrame);
    EXPECT_FALSE(events.IsPointerOverUI());
    // RaycastAll lists no collider either, even though the same point would deliver a tap to the
    // piece.
    EXPECT_TRUE(events.RaycastAll({500, 500}).empty());
}

TEST_F(ColliderTargets, TheWorldPointFollowsTheCamera) {
    engine::ColliderRaycaster& eye = Eye("camera", 3);
    ProbedBox("left", {0, 0, 0});
    ProbedBox("right", {3, 0, 0});
    Tap({500, 500});
    // The same pixel now means x 0 instead of x 3, so the point has to be worked out from the
    // camera's position at the time of the tap.
    eye.transform().SetPosition({0, 0, -10});
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"right:Down", "right:Up", "right:Click", "left:Down", "left:Up", "left:Click"}));
}

TEST_F(ColliderTargets, TheFirstRaycasterMadeThatSeesAColliderWins) {
    engine::ColliderRaycaster& first = Eye("first camera", 0, false);
    engine::ColliderRaycaster& second = Eye("second camera", 3, false);
    // Switched on in the other order: the order they were made still holds.
    second.gameObject().SetActive(true);
    first.gameObject().SetActive(true);
    ProbedBox("left", {0, 0, 0});
    Tap({500, 500});
    // From here on both cameras have a box at the screen centre: the first sees left, the second
    // sees right. Left must win again.
    ProbedBox("right", {3, 0, 0});
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"left:Down", "left:Up", "left:Click", "left:Down", "left:Up", "left:Click"}));
    log.clear();
    Tap({200, 500});  // nothing at x -3 for the first camera; the second sees x 0
    EXPECT_EQ(log, (Log{"left:Down", "left:Up", "left:Click"}));
}

}  // namespace
