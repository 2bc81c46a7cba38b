/*
 * Plays one vacuum task through a table of moments: started, pressed with play off and on, ended,
 * started again after a delay, and switched off. The rows share one task and run in order, so each
 * begins from the state the last one left. Make() registers the named probes that the rows refer
 * to, and counts the task's starts through its own event.
 */
#include "game/tasks/global/vaccum_buff.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class VaccumBuffTest : public TaskWorld {
protected:
    VaccumBuff& Make() {
        VaccumBuff& task = AddTask<VaccumBuff>("VaccumBuff");
        auto& tool = Part(task.gameObject(), "vacuum", false);
        tool.transform().SetPosition({0, -3, 0});
        task.waterGun = &tool;
        ProbeAt("vacuum", tool, 0, -3);
        ProbeAt("vacuum", tool, 1, 1);
        task.waterParticles = &Part(task.gameObject(), "suction", false);
        task.zValue = -4.0f;
        task.onStageStarted.AddAuthored([this] { ++starts; });
        // One probe for each start count the rows expect; a row names the count that must hold
        // once its frames have run.
        for (int n : {2, 3}) Probe("starts " + std::to_string(n), [this, n] { return starts == n; });
        // The task keeps the pointer in screen units, with zValue in place of a depth, so x and y
        // are compared with the screen point of (1, 1) and z with -4.
        Probe("pointer with its depth", [this, &task] {
            const engine::Vector2 screen = ScreenOf(1, 1);
            return task._mousePosition == engine::Vector3{screen.x, screen.y, -4.0f};
        });
        return task;
    }
    int starts = 0;
};

TEST_F(VaccumBuffTest, EachPassFollowsPressesInPlayAndTheNextPassStartsHalfASecondAfterTheLast) {
    VaccumBuff& task = Make();
    // The whole number that opens each expectation is the completions so far: 0, then 1 after
    // Complete(), then 2 after Next(). The 31 frames and the one after them make 32, or 0.5 s.
    Play({
        {"switched on: started at enable and at the first update, the vacuum out",
         nullptr,
         2,
         {0.0f, 0, {{"starts 2", true}, {"vacuum", true}}}},
        {"a press with play off: the vacuum keeps still",
         [this] {
             // This press is never released, so the next row only has to turn play on for the
             // vacuum to follow it.
             level->isPlay = false;
             input().Press(ScreenOf(1, 1));
         },
         2,
         {0.0f, 0, {{"vacuum at (0, -3)", true}, {"suction", false}}}},
        {"play on: it follows the finger, on z 0, and sucks",
         PlayOn(true),
         1,
         {0.0f, 0, {{"vacuum at (1, 1)", true}, {"suction", true}, {"pointer with its depth", true}}}},
        {"Complete(): one pass ends, the vacuum put away",
         [&task] { task.Complete(); },
         1,
         {0.0f, 1, {{"vacuum", false}, {"suction", false}}}},
        {"the next pass asked for: not yet at 0.5 s less a frame",
         [&task] { task.LoadTaskWIthDelay(); },
         31,
         {0.0f, 1, {{"starts 2", true}, {"vacuum", false}}}},
        {"at 0.5 s: started again, the vacuum out",
         nullptr,
         1,
         {0.0f, 1, {{"starts 3", true}, {"vacuum", true}}}},
        {"Next() ends the pass too", [&task] { task.Next(); }, 0, {0.0f, 2, {{"vacuum", false}}}},
        {"asked again, then switched off first: the start is dropped",
         [&task] {
             task.LoadTaskWIthDelay();
             task.gameObject().SetActive(false);
         },
         64,
         {0.0f, 2, {{"starts 3", true}}}},
        {"asked while off: nothing",
         [&task] { task.LoadTaskWIthDelay(); },
         64,
         {0.0f, 2, {{"starts 3", true}}}},
    });
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
