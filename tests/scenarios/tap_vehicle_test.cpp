// A player taps through a vehicle whose stages hold tap-to-finish tasks, then
// takes the next-level button to the next vehicle.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/basic_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using game_test::GameWorld;
using game_test::StageBuilder;

// Builds a stage with the given number of tap tasks, to be finished in the order they are added.
StageBuilder TapStage(int tasks) {
    return [tasks](engine::GameObject& root, CarStage& stage) {
        stage.carSetupMain = root.CreateChild("Outside");
        stage.carSetupInside = root.CreateChild("Inside");
        for (int i = 0; i < tasks; ++i) {
            auto& task = root.CreateChild("tap" + std::to_string(i));
            task.SetActive(false);
            stage._tasks.push_back(&task.AddComponent<BasicTask>());
        }
    };
}

TEST(TapVehicle, APlayerTapsThroughEveryStageAndTakesTheNextLevelButton) {
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    // The first vehicle needs 2 + 3 = 5 taps, the number checked below.
    GameWorld world(store, {{TapStage(2), TapStage(3)}, {TapStage(1)}});
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(0, -1);

    // The player taps whenever a stage is on screen.
    int taps = 0;
    // Forty tries of 0.3 s bound the loop at about 12 s of game time, so a vehicle that gets stuck
    // fails the test and does not hang it.
    for (int tries = 0; !log.Contains("End Car") && tries < 40; ++tries) {
        world.Run(0.3);
        // Between two stages there is none to tap. Skipping the turn keeps such taps out of the
        // count.
        if (!world.manager->tempStage) continue;
        world.Tap();
        ++taps;
    }
    ASSERT_TRUE(log.Contains("End Car")) << "the vehicle never finished";
    EXPECT_EQ(taps, 5) << "one tap per task";
    EXPECT_EQ(store.GetInt("LevelUnlock"), 1);
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 0);
    // Finishing the vehicle does not switch to the next one yet. That is left to the button or to
    // the timed step.
    EXPECT_EQ(world.manager->levelCurrent, 0);

    world.Run(1.0);
    engine::Button& next = *UIGameplay::Instance()->btnNextLevel;
    ASSERT_TRUE(next.gameObject().activeSelf());
    // A tap at a screen position, so the button has to be lying there and able to take it.
    world.Tap({540, 310});
    EXPECT_FALSE(next.gameObject().activeSelf());
    EXPECT_EQ(world.manager->levelCurrent, 1);
    world.Run(0.6);
    EXPECT_EQ(world.Running(), "v1s0");
    world.Run(5.0);
    EXPECT_EQ(world.manager->levelCurrent, 1) << "the pending 5 s step was cancelled by the button";
}

}  // namespace
