/*
 * Exercises a machine-buffing task with and without a stage handed to it through StartTask().
 * Without one, ChangeTask() puts the machine away and raises no end, while SetMudPart(0) ends the
 * task and moves the stage on; with one, ChangeTask() raises the end after its delay and leaves
 * the stage's index alone.
 */
#include "game/tasks/bus_level/bus_side_buff.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using Quillon::Velvane::BusLevel::BusSideBuff;
using tasks_test::TaskWorld;

class BusSideBuffTest : public TaskWorld {
protected:
    BusSideBuff& Make() {
        BusSideBuff& task = AddTask<BusSideBuff>("BusSideBuff");
        auto& machine = Part(task.gameObject(), "machine", false);
        machine.transform().SetPosition({0, -3, 0});
        task.buffMachine = &machine;
        ProbeAt("machine", machine, 0, -3);
        // Built showing, so the first row proves that the task switches it off.
        task.buffParticles = &Part(task.gameObject(), "shine", true);
        task.onStageStarted.AddAuthored([this] { ++starts; });
        Probe("started once", [this] { return starts == 1; });
        // A second task gives the stage somewhere to go, which idStage 1 then shows.
        AddTask<zTask>("next");
        Probe("next task", [this] { return stage->idStage == 1; });
        return task;
    }
    int starts = 0;
};

TEST_F(BusSideBuffTest, UnderTheBaseStartChangeTaskOnlyStopsTheMachineAndSetMudPartZeroEndsTheTask) {
    BusSideBuff& task = Make();
    // ChangeTask(1) gets 128 frames, 2 s at 1/64 s a frame and twice its delay, so a late end
    // would still be noticed.
    Play({
        {"switched on: machine out, shine off, started once at the first update, with no stage",
         nullptr,
         2,
         {0.0f, 0, {{"machine", true}, {"shine", false}, {"started once", true}}}},
        {"ChangeTask(1): the machine away, and nothing raised",
         [&task] { task.ChangeTask(1.0f); },
         128,
         {0.0f, 0, {{"machine", false}, {"shine", false}, {"next task", false}}}},
        {"switched off and on: the machine out but still until a start",
         [&] {
             SwitchOffAndOn(task)();
             input().Press(ScreenOf(1, 1));
         },
         2,
         {0.0f, 0, {{"machine", true}, {"machine at (0, -3)", true}, {"shine", false}}}},
        {"SetMudPart of another part: nothing", [&task] { task.SetMudPart(2); }, 0, {0.0f, 0, {}}},
        {"SetMudPart(0): the end, and the stage's next task",
         [&task] { task.SetMudPart(0); },
         0,
         {0.0f, 1, {{"next task", true}}}},
    });
}

TEST_F(BusSideBuffTest, StartedWithAStageChangeTaskEndsAfterItsDelay) {
    BusSideBuff& task = Make();
    Frames(2);
    task.StartTask(stage);
    task.ChangeTask(1.0f);
    // A delay of 1 s is 64 frames: still running after 63, over at the next.
    Frames(63);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stage->idStage, 0) << "onStageCompleted alone; its listeners move the stage";
}

}  // namespace
