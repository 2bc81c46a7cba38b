/*
 * Checks when a CarBuff task lets its water gun follow the finger and how it ends. The gun needs
 * both a start and a press: switching the task on again brings it out but leaves it still until
 * StartTask() runs. SetMudPart(0) puts the gun away without ending the task, while CompleteTask()
 * and ChangeTask() end it, the latter after an optional delay.
 */
#include "game/tasks/level2/car_buff.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tasks/task_world.hpp"

namespace {

using Quillon::Velvane::Level2::CarBuff;
using tasks_test::TaskWorld;

class CarBuffTest : public TaskWorld {
protected:
    // The gun begins off and the water on, the reverse of what is expected once the task is
    // switched on, so both changes can be seen.
    CarBuff& Make() {
        CarBuff& task = AddTask<CarBuff>("CarBuff");
        auto& gun = Part(task.gameObject(), "gun", false);
        gun.transform().SetPosition({0, -3, 0});
        task.waterGun = &gun;
        ProbeAt("gun", gun, 0, -3);
        ProbeAt("gun", gun, 1, 1);
        task.waterParticles = &Part(task.gameObject(), "water", true);
        task.onStageStarted.AddAuthored([this] { ++starts; });
        for (int n : {1, 2}) Probe("starts " + std::to_string(n), [this, n] { return starts == n; });
        return task;
    }
    int starts = 0;
};

TEST_F(CarBuffTest, TheGunFollowsOnlyOnceStartedAndSetMudPartStopsItWithoutAnEnd) {
    CarBuff& task = Make();
    Play({
        {"switched on: gun out, water off, started once at the first update",
         nullptr,
         2,
         {0.0f, 0, {{"gun", true}, {"water", false}, {"starts 1", true}}}},
        {"a press in play: the gun follows",
         Press(1, 1),
         1,
         {0.0f, 0, {{"gun at (1, 1)", true}, {"water", true}}}},
        {"SetMudPart(0): the gun away, no end",
         [&task] { task.SetMudPart(0); },
         2,
         {0.0f, 0, {{"gun", false}, {"water", false}}}},
        {"switched off and on: the gun out again but still until a start",
         [&] {
             // The old press is let go first, so the one at (0, -3) is a new press made in play.
             // The gun still stays at (1, 1), and the later start picks up the held finger without
             // another press.
             input().Release(ScreenOf(1, 1));
             task.gameObject().SetActive(false);
             task.gameObject().SetActive(true);
             input().Press(ScreenOf(0, -3));
         },
         3,
         {0.0f, 0, {{"gun", true}, {"gun at (1, 1)", true}, {"water", false}, {"starts 1", true}}}},
        {"started by wiring: it follows again",
         [&task] { task.StartTask(nullptr); },
         1,
         {0.0f, 0, {{"gun at (0, -3)", true}, {"water", true}, {"starts 2", true}}}},
        {"CompleteTask() ends it", [&task] { task.CompleteTask(); }, 0, {0.0f, 1, {}}},
    });
}

TEST_F(CarBuffTest, ChangeTaskStopsTheGunAtOnceAndEndsAfterAPositiveDelayElseAtOnce) {
    struct Row {
        float delay;
        int framesToEnd;  // 1/64 s frames
    };
    // At 64 frames a second, 2 s is 128 frames and 0.5 s is 32. Zero and negative delays end the
    // task inside the call.
    for (const Row& row : std::vector<Row>{{2.0f, 128}, {0.5f, 32}, {0.0f, 0}, {-1.0f, 0}}) {
        SCOPED_TRACE("delay " + std::to_string(row.delay));
        NewStage();
        CarBuff& task = Make();
        Frames(2);
        input().Press(ScreenOf(1, 1));
        Frames(1);
        task.ChangeTask(row.delay);
        EXPECT_FALSE(task.waterGun->activeSelf());
        EXPECT_FALSE(task.waterParticles->activeSelf());
        if (row.framesToEnd > 0) {
            // The call by name outlives a switch-off.
            task.gameObject().SetActive(false);
            Frames(row.framesToEnd - 1);
            EXPECT_EQ(completions, 0);
            Frames(1);
        }
        EXPECT_EQ(completions, 1);
        // Longer than the longest delay of 128 frames, so a second end would show.
        Frames(200);
        EXPECT_EQ(completions, 1);
        // Lifts the finger so that the next row's press begins afresh.
        input().Release(ScreenOf(1, 1));
    }
}

}  // namespace
