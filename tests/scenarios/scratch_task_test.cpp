// A player wipes a mask of a first-model task: the progress reaches the bar
// through the stage and the task ends the stage.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/z_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tools/scratch_controller.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using game_test::GameWorld;

// A 2 x 1 unit dirt mask at the origin, followed by its task; the controller's
// completion ends the task.
void ScratchStage(engine::GameObject& root, CarStage& stage) {
    auto& taskObject = root.CreateChild("Wipe");
    taskObject.SetActive(false);
    auto& task = taskObject.AddComponent<zTask>();
    task.isProgression = true;
    auto& dirt = taskObject.CreateChild("Dirt");
    dirt.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create("dirt", {0, 0, 200, 100}, 100));
    auto& mask = dirt.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(30);
    auto& controller = dirt.AddComponent<ScratchController>();
    controller._scratchCardManager = &mask;
    controller.isPercentage = true;
    controller.onScratchComplete.AddAuthored(engine::Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    task._scratchCardManagers.push_back(&mask);
    stage._tasks.push_back(&task);
}

// Where sprite pixel (x, y) of the mask shows on the 1080 x 1920 screen under
// the main camera (size 5: 192 pixels a unit).
engine::Vector2 ScreenOf(float x, float y) {
    return {540.0f + (x / 100 - 1) * 192, 960.0f + (y / 100 - 0.5f) * 192};
}

TEST(ScratchTask, StrokesOverTheMaskFillTheBarAndEndTheStage) {
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    GameWorld world(store, {{ScratchStage, ScratchStage}});
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(0, 0);
    world.Run(1.5);  // the stage loads, the controller arms
    auto& bar = *UIGameplay::Instance()->progressBar;
    EXPECT_FLOAT_EQ(bar.fillBar->fillAmount(), 0.0f);

    std::vector<float> fills;
    for (int pass = 0; pass < 4 && world.manager->stageCurrent == 0; ++pass) {
        bool right = true;
        for (float y : {15.0f, 45.0f, 75.0f}) {
            for (float x = -30; x <= 230; x += 20) {
                engine::Vector2 at = ScreenOf(right ? x : 200 - x, y);
                if (x == -30 && y == 15.0f) {
                    world.input.Press(at);
                } else {
                    world.input.Move(at);
                }
                world.scene.Step(GameWorld::kFrame);
            }
            right = !right;
        }
        world.input.Release(ScreenOf(100, 75));
        world.Run(0.5);
        fills.push_back(bar.fillBar->fillAmount());
    }
    ASSERT_FALSE(fills.empty());
    EXPECT_GT(fills.front(), 0.5f) << "the bar followed the wiping";
    EXPECT_TRUE(log.Contains("LoadNextTask"));
    EXPECT_EQ(log.Count("InvokeComplete"), 1);
    world.Run(1.0);
    EXPECT_EQ(world.manager->stageCurrent, 1);
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 1);
}

}  // namespace
