/*
 * Checks the time lock on a foam cannon: a press is held from the moment the task is switched on,
 * but the cannon must neither move nor foam until the arming time has passed. The same held press
 * then drives it without a new touch, Complete() puts it away, and switching the task off and on
 * arms it afresh.
 */
#include "game/tasks/bus_level/foam_cleaning.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using Quillon::Velvane::BusLevel::FoamCleaning;
using tasks_test::kArmingFrames;
using tasks_test::TaskWorld;

class FoamCleaningTest : public TaskWorld {
protected:
    FoamCleaning& Make() {
        FoamCleaning& task = AddTask<FoamCleaning>("FoamCleaning");
        auto& cannon = Part(task.gameObject(), "cannon");
        cannon.transform().SetPosition({0, -3, 0});
        task.foamCannon = &cannon;
        // Two places are probed for the one cannon: where it waits, and where the press at (1, 1)
        // draws it.
        ProbeAt("cannon", cannon, 0, -3);
        ProbeAt("cannon", cannon, 1, 1);
        // Built showing, so the first row proves that enabling turns it off.
        task.foamCannonParticle = &Part(task.gameObject(), "foam", true);
        task._objectsToDisable.push_back(&Part(task.gameObject(), "cover"));
        task.onStageStarted.AddAuthored([this] { ++starts; });
        // Still true after the second enable in the last row, as a re-enable must not raise the
        // start again.
        Probe("started once", [this] { return starts == 1; });
        return task;
    }
    int starts = 0;
};

TEST_F(FoamCleaningTest, TheCannonArmsThreeQuartersOfASecondAfterEachEnableAndCompleteDisarmsIt) {
    FoamCleaning& task = Make();
    Play({
        {"switched on and pressed at once: foam off, and the base start at the first update",
         Press(1, 1),
         2,
         {0.0f, 0, {{"foam", false}, {"cover", false}, {"started once", true}, {"cannon at (0, -3)", true}}}},
        {"the press is ignored until 0.75 s after the enable",
         nullptr,
         kArmingFrames - 1,
         {0.0f, 0, {{"foam", false}, {"cannon at (0, -3)", true}}}},
        {"then the cannon follows and foams",
         nullptr,
         1,
         {0.0f, 0, {{"foam", true}, {"cannon at (1, 1)", true}}}},
        {"Complete(): cannon and foam away, the task ends",
         [&task] { task.Complete(); },
         1,
         {0.0f, 1, {{"cannon", false}, {"foam", false}}}},
        {"Complete() again raises again", [&task] { task.Complete(); }, 0, {0.0f, 2, {}}},
        {"switched off and on: armed again 0.75 s later, the cannon left as it was",
         SwitchOffAndOn(task),
         kArmingFrames + 1,
         {0.0f, 2, {{"cannon", false}, {"foam", true}, {"started once", true}}}},
    });
}

}  // namespace
