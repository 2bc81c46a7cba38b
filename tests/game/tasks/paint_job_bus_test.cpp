/*
 * Scripts a painting task through its two gates and its end. A press paints once ActivePaintJob
 * has armed the task and while play is on; PaintJobComplete ends it at once, and 32 frames later,
 * at 64 frames a second, the task switches its own object off. Switching it on again starts it but
 * leaves it unarmed.
 */
#include "game/tasks/global/paint_job_bus.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class PaintJobBusTest : public TaskWorld {
protected:
    PaintJobBus& Make() {
        PaintJobBus& task = AddTask<PaintJobBus>("PaintJobBus");
        auto& cannon = Part(task.gameObject(), "cannon", false);
        task.paintCannon = &cannon;
        ProbeAt("cannon", cannon, 1, 1);
        task.paintFX = &Part(task.gameObject(), "fx", false);
        Probe("task on", [&task] { return task.gameObject().activeSelf(); });
        task.onStageStarted.AddAuthored([this] { ++starts; });
        // Each probe tests for an exact count, so "starts 2" turns false once the third start
        // comes. n is captured by value because the probe outlives the loop.
        for (int n : {2, 3}) Probe("starts " + std::to_string(n), [this, n] { return starts == n; });
        return task;
    }
    int starts = 0;
};

TEST_F(PaintJobBusTest, PaintsOnlyOnceArmedAndSwitchesItselfOffHalfASecondAfterTheEnd) {
    PaintJobBus& task = Make();
    Play({
        {"switched on: started on enable and again at the first update",
         nullptr,
         2,
         {0.0f, 0, {{"starts 2", true}, {"cannon", false}, {"fx", false}}}},
        {"presses are ignored until armed", Press(1, 1), 3, {0.0f, 0, {{"cannon", false}, {"fx", false}}}},
        {"armed during the press: the cannon comes to the finger and paints",
         [&task] { task.ActivePaintJob(); },
         1,
         {0.0f, 0, {{"cannon", true}, {"cannon at (1, 1)", true}, {"fx", true}}}},
        {"released: the paint stops, the cannon stays",
         Release(),
         1,
         {0.0f, 0, {{"fx", false}, {"cannon", true}}}},
        {"a press with play off paints nothing",
         [this] {
             // Play goes off before the finger comes down. The finger then stays down to the end
             // of the script, so later beats without paint are not down to a missing press.
             level->isPlay = false;
             input().Press(ScreenOf(2, 2));
         },
         1,
         {0.0f, 0, {{"fx", false}, {"cannon at (1, 1)", true}}}},
        {"the paint job is done: cannon and paint away, the task ends",
         [&] {
             // Play is back on first, so it is the end of the job that keeps the held press from
             // painting.
             level->isPlay = true;
             task.PaintJobComplete();
         },
         0,
         {0.0f, 1, {{"cannon", false}, {"fx", false}, {"task on", true}}}},
        {"the held press paints nothing any more",
         nullptr,
         31,
         {0.0f, 1, {{"fx", false}, {"task on", true}}}},
        {"half a second after the end the task switches itself off",
         nullptr,
         1,
         {0.0f, 1, {{"task on", false}}}},
        {"switched on again: started, but no longer armed",
         [&task] { task.gameObject().SetActive(true); },
         2,
         {0.0f, 1, {{"starts 3", true}, {"fx", false}, {"cannon", false}}}},
    });
}

}  // namespace
