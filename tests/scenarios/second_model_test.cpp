// A player restores the first second-model vehicle: from the home screen's
// third item, a tap on the hood (which moves the camera to its view and ends
// the task half a second later), a windscreen wiped behind the transition
// cover, a second stage, and the next-level button to the first vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/car_task.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tools/tarsk/camera_view.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using game_test::GameWorld;
using game_test::StageBuilder;

// The y of 1 is checked again once the hood has been finished, to show that the camera has not
// been moved back.
const Vector3 kHoodView{0, 1, -10};
constexpr float kHoodViewSize = 4.0f;

// Puts a task on its own inactive child and appends it to the stage's list. The order of calls
// sets the index: the hood is added first and the windscreen second, so the test finds the
// windscreen at _carTasks[1].
Tarsk::CarTask& AddCarTask(engine::GameObject& root, CarStage& stage, const std::string& name) {
    auto& object = root.CreateChild(name);
    object.SetActive(false);
    auto& task = object.AddComponent<Tarsk::CarTask>();
    stage._carTasks.push_back(&task);
    return task;
}

// A part that ends its task half a second after a tap, above where the
// screens put their buttons; with a view, the task's start moves the camera.
Tarsk::CarTask& TapPartTask(engine::GameObject& root, CarStage& stage, const std::string& name,
                            bool withView) {
    auto& task = AddCarTask(root, stage, name);
    auto& part = task.gameObject().CreateChild(name + " part");
    // Centred at y 1.5 with a collider of 1.5 by 1, the part is hit by the taps the test aims at
    // the world point (0, 1.5).
    part.transform().SetPosition({0, 1.5f, 0});
    part.AddComponent<engine::BoxCollider2D>().SetSize({1.5f, 1});
    part.AddComponent<Tarsk::TapOnCollider>().onTap.AddAuthored(Ref<Tarsk::CarTask>(task),
                                                                &Tarsk::CarTask::CompleteTaskWithDelay, 0.5f);
    if (withView) {
        auto& view = task.gameObject().CreateChild(name + " view").AddComponent<Tarsk::CameraView>();
        view.cameraPosition = kHoodView;
        view.cameraSize = kHoodViewSize;
        view.cameraTweenDuration = 0.5f;
        // The move takes half a second from the task's start, so the test lets that time pass
        // before it reads the camera's size or aims through it.
        task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(view), &Tarsk::CameraView::MoveCam);
    }
    return task;
}

// A windscreen wiped through its mask's own input, started behind the cover.
void WindscreenTask(engine::GameObject& root, CarStage& stage) {
    auto& task = AddCarTask(root, stage, "windscreen");
    task.isTransitionEffect = true;
    auto& glass = task.gameObject().CreateChild("glass");
    glass.transform().SetPosition({0, 1, 0});
    // 200 by 100 pixels at 100 pixels per unit give a glass 2 units wide and 1 unit high.
    glass.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create("glass", {0, 0, 200, 100}, 100));
    auto& mask = glass.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(30);
    auto& watcher = glass.AddComponent<Tarsk::ScratchController>();
    watcher._scratchCardManager = &mask;
    watcher.maxPercent = 0.85f;
    watcher.onScratchComplete.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                          0.5f);
}

// Fills the first two vehicles, which this scenario needs as list entries and, for the first, as
// the place the next-level button leads to.
StageBuilder OneTapTask() {
    return [](engine::GameObject& root, CarStage& stage) {
        auto& task = root.CreateChild("tap");
        task.SetActive(false);
        stage._tasks.push_back(&task.AddComponent<BasicTask>());
    };
}

// Drops the depth, since pointer input is given in screen pixels. The result holds for the
// camera's present view and has to be worked out again after a move.
Vector2 OnScreen(const engine::Camera& camera, Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

TEST(SecondModel, APlayerTapsTheHoodWipesTheWindscreenAndGoesOnToTheFirstVehicle) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    // Indices count from 0, so 2 opens the third vehicle on the home screen.
    store.SetInt("LevelUnlock", 2);
    engine::LogCapture log;
    // A list instead of a single time, so that a second completion would show up as a second
    // entry.
    std::vector<double> hoodCompleted;
    // Stays negative until the windscreen task starts, which lets the test tell "never started"
    // from a real time.
    double windscreenOn = -1.0;
    // The listeners write to the locals above by reference. Those are declared before the world,
    // so they outlive it and its stages.
    const StageBuilder firstStage = [&](engine::GameObject& root, CarStage& stage) {
        Tarsk::CarTask& hood = TapPartTask(root, stage, "hood", true);
        hood.OnComplete.AddListener([&] { hoodCompleted.push_back(engine::Time::unscaledTimeAsDouble()); })
            .Release();
        WindscreenTask(root, stage);
        // WindscreenTask has just appended its task, so back() is the windscreen here and not the
        // hood.
        stage._carTasks.back()
            ->OnStart.AddListener([&] { windscreenOn = engine::Time::unscaledTimeAsDouble(); })
            .Release();
    };
    const StageBuilder secondStage = [](engine::GameObject& root, CarStage& stage) {
        TapPartTask(root, stage, "bonnet", false);
    };
    GameWorld world(store, {{OneTapTask()}, {OneTapTask()}, {firstStage, secondStage}});
    engine::GameObject* base = world.scene.FindWithTag("BaseCamera");
    UILoading::Hide();
    UIHome::Show();
    world.Run(0.5);
    world.Tap(*UIHome::Instance()->itemLevels.at(2));
    world.Run(0.6);
    ASSERT_EQ(world.Running(), "v2s0");
    EXPECT_FALSE(base->activeSelf()) << "vehicles 2 and 3 hide the base camera";

    // The hood view is reached, and two quick taps on the hood end the task once.
    world.Run(0.5);
    const engine::Camera& camera = *world.camera;
    EXPECT_FLOAT_EQ(camera.orthographicSize(), kHoodViewSize);
    // Worked out after the camera move has ended: the same world point lies on another pixel in
    // the earlier view, and the taps could miss the part.
    const Vector2 hood = OnScreen(camera, {0, 1.5f, 0});
    world.Tap(hood);
    world.Tap(hood);
    // Covers both waits in a row: half a second from the tap to the hood's completion, then half a
    // second until the windscreen starts.
    world.Run(1.0);
    EXPECT_EQ(hoodCompleted.size(), 1u);
    EXPECT_EQ(log.Count("already completing"), 1) << "the second tap only warns";
    ASSERT_GT(windscreenOn, 0.0);
    EXPECT_NEAR(windscreenOn - hoodCompleted[0], 0.5, GameWorld::kFrame) << "behind the cover";
    EXPECT_NEAR(camera.transform().position().y, kHoodView.y, 1e-4) << "the hood view holds";

    // The windscreen, stroked row by row through its own input.
    CarStage& stage = *world.manager->tempStage;
    ASSERT_TRUE(stage._carTasks[1]->gameObject().activeSelf());
    // One pass may not wipe enough, so up to three are made. The stage index is read between
    // passes, and a finished windscreen is not stroked again.
    for (int pass = 0; pass < 3 && world.manager->stageCurrent == 0; ++pass) {
        bool first = true;
        bool right = true;
        for (float y : {0.65f, 0.9f, 1.15f, 1.4f}) {
            // Seventeen points from -1.2 to 1.2. The bound is 1.21 because adding 0.15 repeatedly
            // in floats may end slightly above 1.2, which would drop the last point.
            for (float x = -1.2f; x <= 1.21f; x += 0.15f) {
                // Every other row runs backwards, so a row starts at the side where the last one
                // ended and the finger does not jump across the glass.
                const Vector2 at = OnScreen(camera, {right ? x : -x, y, 0});
                // One press opens the pass and the rest are moves, which makes all four rows a
                // single drag.
                if (first)
                    world.input.Press(at);
                else
                    world.input.Move(at);
                first = false;
                world.scene.Step(GameWorld::kFrame);
            }
            right = !right;
        }
        world.input.Release(world.input.pointerPosition());
        // Leaves time for the half-second completion delay and the change of stage before the loop
        // condition reads stageCurrent.
        world.Run(1.5);
    }
    ASSERT_EQ(world.Running(), "v2s1");
    // The key holds the index of the vehicle's furthest stage: 1 now, and back to 0 below once the
    // whole vehicle is finished.
    EXPECT_EQ(store.GetInt("StageUnlock_2"), 1);
    EXPECT_FALSE(base->activeSelf());

    // The second stage, then the next-level button.
    world.Tap(OnScreen(camera, {0, 1.5f, 0}));
    world.Run(1.0);
    EXPECT_TRUE(log.Contains("End Car"));
    // One past the last index, as the three vehicles are 0 to 2. The next-level button therefore
    // has to wrap round to vehicle 0.
    EXPECT_EQ(store.GetInt("LevelUnlock"), 3);
    EXPECT_EQ(store.GetInt("StageUnlock_2"), 0);
    world.Tap(*UIGameplay::Instance()->btnNextLevel);
    world.Run(0.6);
    EXPECT_EQ(world.manager->levelCurrent, 0);
    EXPECT_EQ(world.Running(), "v0s0");
    EXPECT_TRUE(base->activeSelf());
    // Still the one warning from the double tap on the hood, so neither the windscreen nor the
    // second stage was completed twice.
    EXPECT_EQ(log.Count("already completing"), 1);
}

}  // namespace
