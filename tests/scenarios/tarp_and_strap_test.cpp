// A player strokes a tarp off the pickup until it is gone, then taps the
// buckle of a strap hung between two hooks while the engine idles, then taps
// a last task; replayed from the stage list, the stage hangs a fresh strap and
// the list's panel fits the rows it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/level/basic_task.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tools/car_start_run.hpp"
#include "game/tools/swipe_checker.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/vibration_effect.hpp"
#include "game/tools/z_rope.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/scenarios/player_hands.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game_test::GameWorld;
using scenario::OneTap;
using scenario::ScreenOf;
using scenario::TaskObject;

// Off the origin on both axes, so a vehicle put back at zero would not pass for one put back in
// its place.
constexpr Vector3 kParked{0.5f, -1, 0};
constexpr Vector3 kLeftHook{-2, 1, 0};
constexpr Vector3 kRightHook{2, 1, 0};
constexpr Vector3 kBuckle{0, -2.5f, 0};
// Two spans of about 2.15 units in links of 0.5: four links each.
constexpr std::size_t kLinks = 8;

// Sizes are in units: at 100 pixels per unit, a width of 3 makes a sprite 300 pixels wide. The
// position is a world position, whatever the parent's.
GameObject& Picture(GameObject& parent, const std::string& name, Vector3 at, float width, float height) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create(name, {0, 0, 100 * width, 100 * height}, 100));
    return object;
}

// The tarp lifts a quarter unit per swipe (16 x 1/64 s) from 0.5 to 3; its
// cloth wobbles under the finger.
void Tarp(GameObject& root, CarStage& stage) {
    auto& task = TaskObject(root, "Swipe the tarp off").AddComponent<BasicTask>();
    // With clicking off, a tap somewhere on the screen is not meant to end the task. Its end is
    // wired to the swipe below.
    task.isClickable = false;
    task.showNoAds = true;
    GameObject& tarp = task.gameObject().CreateChild("tarp");
    tarp.transform().SetLocalPosition({0, 0.5f, 0});
    auto& swipe = tarp.AddComponent<SwipeChecker>();
    swipe.speed = 16;
    swipe.swipeDone.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    // The cloth is a child of the tarp and rises with it. Its own wobble therefore shows in its
    // local position, which the test compares.
    Picture(tarp, "cloth", {0, 0.5f, 0}, 3, 1.5f).AddComponent<VibrationEffect>();
    stage._tasks.push_back(&task);
}

// The strap idles the vehicle from the task's start to the buckle's tap.
void Strap(GameObject& root, CarStage& stage, CarStartRun& idle) {
    auto& task = TaskObject(root, "Hang the strap").AddComponent<BasicTask>();
    task.isClickable = false;
    task.showNoAds = true;
    // The idling lives on the vehicle and not on this task, so it has to be started and stopped by
    // events.
    task.onStart.AddAuthored(Ref<CarStartRun>(idle), &CarStartRun::StartShaking);
    GameObject& object = task.gameObject();
    // This hook has a static body and the right one has none, so the stage covers both ways of
    // hanging an end: on a body and on a fixed world point.
    Picture(object, "left hook", kLeftHook, 0.4f, 0.4f)
        .AddComponent<engine::Rigidbody2D>()
        .SetBodyType(engine::RigidbodyType2D::Static);
    Picture(object, "right hook", kRightHook, 0.4f, 0.4f);
    GameObject& strap = object.CreateChild("strap");
    // From (-2, 1) to (0, 0.2) is the root of 4 + 0.64, about 2.15 units. In links of 0.5 that
    // makes four whole links, and the second span mirrors the first.
    strap.AddComponent<engine::LineRenderer>().SetPositions({kLeftHook, {0, 0.2f, 0}, kRightHook});
    auto& rope = strap.AddComponent<zRope>();
    rope.myLine = strap.GetComponent<engine::LineRenderer>();
    // 15 by 50 pixels at 100 per unit make a link 0.5 units long, the length the expected number
    // of links is based on.
    rope.SegmentsPrefabs = {std::make_shared<engine::Prefab>("strap link", [](GameObject& link) {
        link.AddComponent<engine::SpriteRenderer>().SetSprite(
            engine::Sprite::Create("link", {0, 0, 15, 50}, 100));
    })};
    // Both anchors are given in world units and match the hooks and the outer points of the line.
    rope.HangFirstSegment = true;
    rope.FirstSegmentConnectionAnchor = {kLeftHook.x, kLeftHook.y};
    rope.HangLastSegment = true;
    rope.LastSegmentConnectionAnchor = {kRightHook.x, kRightHook.y};
    GameObject& buckle = Picture(object, "buckle", kBuckle, 0.6f, 0.6f);
    buckle.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    auto& tap = buckle.AddComponent<TapOnCollider>();
    // One tap does both things: it completes the task and stops the idling.
    tap.onTap.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    tap.onTap.AddAuthored(Ref<CarStartRun>(idle), &CarStartRun::StopShaking);
    stage._tasks.push_back(&task);
}

// The vehicle and its idling are made before the tasks, because the strap's events need them. The
// tasks are then appended in playing order: tarp, strap, door.
void TarpAndStrap(GameObject& root, CarStage& stage) {
    GameObject& overlay = root.CreateChild("Overlay camera");
    overlay.transform().SetPosition({0, 0, -10});
    auto& camera = overlay.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetRenderType(engine::CameraRenderType::Overlay);
    stage._overlayCamera = &camera;
    GameObject& vehicle = Picture(root, "Outside", kParked, 5, 3);
    stage.carSetupMain = &vehicle;
    stage.carSetupInside = &root.CreateChild("Inside");
    auto& idle = vehicle.AddComponent<CarStartRun>();
    Tarp(root, stage);
    Strap(root, stage, idle);
    // Left clickable, so a tap without a target finishes it.
    stage._tasks.push_back(&TaskObject(root, "Close the door").AddComponent<BasicTask>());
}

// The members are built before the constructor's body runs, so the world already exists when
// loading is hidden and the gameplay screen is shown.
class TarpAndStrapTest : public ::testing::Test {
protected:
    TarpAndStrapTest() {
        engine::Screen::Set(1080, 1920);
        UILoading::Hide();
        UIGameplay::Show();
    }

    zTask* Shown() const { return scenario::ShownTask(world); }
    // Also false between stages, when no task is shown, so the loops and checks may ask at any
    // time.
    bool Showing(const char* name) const { return Shown() && Shown()->gameObject().name() == name; }

    // Strokes up from the tarp, 300 pixels a stroke in 10-pixel steps, until
    // the tarp task has gone; answers the number of strokes.
    int StrokeTheTarpOff() {
        int strokes = 0;
        while (Showing("Swipe the tarp off") && strokes < 10) {
            // Looked up anew on every turn, since the task may have changed during the wait. While
            // the checker is missing or disabled, no stroke is made or counted.
            const auto* tarp = Shown()->gameObject().GetComponentInChildren<SwipeChecker>();
            if (tarp && tarp->enabled()) {
                // Starts at the tarp's present height, so a further stroke would still begin on a
                // tarp that has been partly lifted.
                const engine::Vector2 from = ScreenOf(0, tarp->transform().position().y);
                world.input.Press(from);
                world.scene.Step(GameWorld::kFrame);
                // One move per frame, 30 times 10 pixels. A single jump of 300 pixels would give
                // the checker one movement to see in place of thirty.
                for (int step = 1; step <= 30; ++step) {
                    world.input.Move(from + engine::Vector2(0, 10.0f * static_cast<float>(step)));
                    world.scene.Step(GameWorld::kFrame);
                }
                world.input.Release(world.input.pointerPosition());
                ++strokes;
            }
            // Gives the finished task time to make way before the loop looks at what is shown.
            world.Run(0.2);
        }
        return strokes;
    }

    // The rope's links are the children of its object, listed in child order from the first hook
    // to the last. Without a rope the list is empty.
    static std::vector<GameObject*> Links(const zTask& task) {
        const zRope* rope = task.gameObject().GetComponentInChildren<zRope>();
        std::vector<GameObject*> links;
        if (rope)
            for (std::size_t i = 0; i < rope->gameObject().childCount(); ++i)
                links.push_back(&rope->gameObject().child(i));
        return links;
    }

    // Declared before the world, which is built with a reference to it and has to be destroyed
    // first.
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    GameWorld world{store, {{TarpAndStrap, OneTap()}}};
};

TEST_F(TarpAndStrapTest, TheTarpGoesUpTheStrapHangsAndTheIdlingStopsWhereTheVehicleStood) {
    world.manager->PlaytLevelStage(0, 0);
    world.Run(1.2);
    ASSERT_TRUE(Showing("Swipe the tarp off"));
    // Read again after the tarp task has ended, which relies on the stage keeping the objects of
    // finished tasks.
    const auto* cloth = Shown()->gameObject().GetComponentInChildren<VibrationEffect>();
    // A copy, taken before the first stroke, so the later position can be compared with it.
    const Vector3 clothRest = cloth->transform().localPosition();

    EXPECT_EQ(StrokeTheTarpOff(), 1) << "ten swipes of a quarter unit lift it the 2.5 units";
    // One log entry per swipe: lifting from 0.5 to 3 by 0.25 takes 2.5 / 0.25 = 10.
    EXPECT_EQ(log.Count("Up"), 10);
    EXPECT_NE(cloth->transform().localPosition(), clothRest) << "the cloth wobbled under the stroke";
    ASSERT_TRUE(Showing("Hang the strap"));

    zTask& strap = *Shown();
    const auto links = Links(strap);
    ASSERT_EQ(links.size(), kLinks);
    EXPECT_EQ(links.front()->name(), "Segment_0");
    const auto* left = strap.gameObject().FindChild("left hook")->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(links.front()->GetComponent<engine::HingeJoint2D>()->connectedBody(), left);
    // The last link carries two joints. The second, index 1, is the one that holds it to the hook.
    EXPECT_EQ(links.back()->GetComponents<engine::HingeJoint2D>()[1]->connectedBody(), nullptr)
        << "the right hook has no body: the strap holds on its world point";
    EXPECT_EQ(links.back()->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);

    // Taken from the vehicle, so it stays usable when the strap task has given way to the next.
    const Ref<CarStartRun> idle = world.manager->tempStage->carSetupMain->GetComponent<CarStartRun>();
    EXPECT_TRUE(idle->shakeCoroutine.IsRunning()) << "idling from the strap task's start";
    // Gathered over all the frames and checked once at the end, because in a single frame the
    // vehicle may happen to be at its resting height.
    bool bobbed = false;
    for (int frame = 0; frame < 64; ++frame) {
        world.scene.Step(GameWorld::kFrame);
        const Vector3 at = idle->transform().position();
        bobbed = bobbed || at.y != kParked.y;
        // The shaking is vertical: x has to stay exactly equal, while y may differ by the shake
        // amount plus a little for rounding.
        EXPECT_EQ(at.x, kParked.x);
        EXPECT_NEAR(at.y, kParked.y, CarStartRun::shakeAmount + 1e-6f);
    }
    EXPECT_TRUE(bobbed);
    world.Tap(ScreenOf(kBuckle.x, kBuckle.y));
    EXPECT_FALSE(idle->shakeCoroutine.IsRunning());
    // Compared without a tolerance: stopping has to restore the stored place and not leave the
    // last offset behind.
    EXPECT_EQ(idle->transform().position(), kParked) << "exactly in place";
    ASSERT_TRUE(Showing("Close the door"));
    world.Run(0.5);
    world.Tap();
    world.Run(1.0);
    EXPECT_EQ(world.Running(), "v0s1");
    // The first stage is finished, so stage index 1 is now the furthest one for vehicle 0.
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 1);
}

TEST_F(TarpAndStrapTest, ReplayedFromTheStageListTheStageHangsAFreshStrap) {
    world.manager->PlaytLevelStage(0, 0);
    world.Run(1.2);
    // The number of strokes is checked in the other test. Here the stage is merely played through
    // to reach the second one.
    StrokeTheTarpOff();
    world.Run(1.0);
    world.Tap(ScreenOf(kBuckle.x, kBuckle.y));
    world.Run(0.5);
    world.Tap();
    world.Run(1.0);
    ASSERT_EQ(world.Running(), "v0s1");

    // Clicked, not tapped: the progress bar's holder, slid out of sight, still
    // lies over the lower half of the button and would take a tap there.
    UIGameplay::Instance()->topBar->_btnClearnList->Click();
    world.Run(0.5);
    const GameObject& panel = *UICleanlist::Instance()->main;
    const auto* rows = panel.GetComponentInChildren<engine::VerticalLayoutGroup>();
    ASSERT_NE(rows, nullptr);
    // The height the panel should have: the paddings, the visible rows and one spacing between
    // neighbours. Three rows of 100 with a spacing of 10 would come to 320 plus the paddings.
    float fitted = rows->padding.top + rows->padding.bottom;
    int shown = 0;
    for (std::size_t i = 0; i < rows->gameObject().childCount(); ++i) {
        const GameObject& row = rows->gameObject().child(i);
        // Hidden rows take up no room, so they add neither height nor spacing.
        if (!row.activeSelf()) continue;
        // The counter is tested before it goes up, so the first visible row adds no spacing.
        fitted += row.GetComponent<engine::RectTransform>()->size().y + (shown++ > 0 ? rows->spacing : 0.0f);
    }
    // With no row shown, the height check below would be comparing paddings alone.
    ASSERT_GT(shown, 0);
    EXPECT_EQ(panel.GetComponent<engine::RectTransform>()->size().y, fitted) << shown << " rows shown";

    // What the list's button for stage 1 does.
    world.manager->PlaytLevelStage(0, 0);
    // The list is closed first so that it does not lie over the stage while the tarp is stroked.
    UICleanlist::Hide();
    world.Run(1.2);
    ASSERT_TRUE(Showing("Swipe the tarp off"));
    StrokeTheTarpOff();
    ASSERT_TRUE(Showing("Hang the strap"));
    const auto links = Links(*Shown());
    // Exactly the same number as the first time: links left over from the earlier play would make
    // the list longer.
    ASSERT_EQ(links.size(), kLinks);
    // The numbering starts again at 0, which shows that the replayed rope built its own links and
    // did not go on counting from the old ones.
    for (std::size_t i = 0; i < links.size(); ++i)
        EXPECT_EQ(links[i]->name(), "Segment_" + std::to_string(i));
}

}  // namespace
