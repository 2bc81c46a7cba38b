/*
 * Tests two sides of a rinsing task: a water stream that runs while a press is held, play is on
 * and the gun is on, and an end that moves the stage to its next task by itself. Make() adds two
 * further tasks so that the stage has room to move, and the second test reads idStage to show that
 * one end makes one step, even with a listener that asks for the next task as well.
 */
#include "game/tasks/global/foam_rinsing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class FoamRinsingTest : public TaskWorld {
protected:
    FoamRinsing& Make() {
        FoamRinsing& task = AddTask<FoamRinsing>("FoamRinsing");
        // Built hidden, so the first row proves that enabling the task shows the gun.
        task.waterGun = &Part(task.gameObject(), "gun", false).AddComponent<zTool>();
        task.waterParticles = &Part(task.gameObject(), "stream", false);
        task.onStageStarted.AddAuthored([this] { ++starts; });
        Probe("started once", [this] { return starts == 1; });
        AddTask<zTask>("next");
        // With a third task in the stage, a double step would show as idStage 2.
        AddTask<zTask>("after");
        Probe("next task", [this] { return stage->idStage == 1; });
        return task;
    }
    int starts = 0;
};

TEST_F(FoamRinsingTest, TheStreamFollowsThePressWhileTheGunIsOnAndTheEndMovesTheStageOn) {
    FoamRinsing& task = Make();
    // Builds a row's action: gun(false) does nothing until it is called, hence the second pair of
    // brackets in the row that switches the gun off.
    auto gun = [&task](bool on) { return [&task, on] { task.WaterGunToggle(on); }; };
    Play({
        {"switched on: the gun shows, the task starts once at the first update",
         nullptr,
         2,
         {0.0f, 0, {{"gun", true}, {"started once", true}, {"stream", false}}}},
        {"a press in play: the stream", Press(1, 1), 1, {0.0f, 0, {{"stream", true}}}},
        {"play off during the press: no stream", PlayOn(false), 1, {0.0f, 0, {{"stream", false}}}},
        {"play back on", PlayOn(true), 1, {0.0f, 0, {{"stream", true}}}},
        {"released", Release(), 1, {0.0f, 0, {{"stream", false}}}},
        {"the gun switched off: no stream, whatever the press",
         [&] {
             gun(false)();
             Press(1, 1)();
         },
         3,
         {0.0f, 0, {{"gun", false}, {"stream", false}}}},
        {"the gun back on: the held press streams again", gun(true), 1, {0.0f, 0, {{"stream", true}}}},
        {"CompleteTask(): gun and stream off, and the stage's next task, though nothing is wired to it",
         [&task] { task.CompleteTask(); },
         0,
         {0.0f, 1, {{"gun", false}, {"stream", false}, {"next task", true}}}},
    });
}

TEST_F(FoamRinsingTest, TheEndTakesOneStepOfTheStageHoweverItIsWired) {
    struct Row {
        std::string wiring;
        std::function<void(FoamRinsing&)> wire;
        int idStage;
    };
    // With tempStage null the end is still raised once, but the stage is not moved, so idStage
    // stays 0.
    const std::vector<Row> rows = {
        {"nothing wired to onStageCompleted", {}, 1},
        {"onStageCompleted also asks the stage for the next task",
         [this](FoamRinsing& t) {
             t.onStageCompleted.AddAuthored(engine::Ref<CarStage>(stage), &CarStage::LoadNextTask);
         },
         1},
        {"no running stage", [this](FoamRinsing&) { level->tempStage = nullptr; }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wiring);
        NewStage();
        FoamRinsing& task = Make();
        Frames(2);
        // The first row has no wiring, and calling an empty std::function would throw.
        if (row.wire) row.wire(task);
        task.CompleteTask();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(stage->idStage, row.idStage);
    }
}

}  // namespace
