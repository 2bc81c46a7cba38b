/*
 * Checks that this task starts through the base class at the first update, not at its enable, and
 * that its own gun and end methods change nothing.
 */
#include "game/tasks/bus_level/foam_rinsing.hpp"

#include <gtest/gtest.h>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

using FoamRinsingDeclared = TaskWorld;

TEST_F(FoamRinsingDeclared, StartsOnlyThroughTheBaseFirstUpdateStepAndDoesNothingElse) {
    auto& task = AddTask<Quillon::Velvane::BusLevel::FoamRinsing>("FoamRinsing");
    auto& cover = Part(task.gameObject(), "cover");
    // A start hides what is on this list, which makes the cover a visible sign of when it
    // happened.
    task._objectsToDisable.push_back(&cover);
    auto& gun = Part(task.gameObject(), "gun");
    task.waterGun = &gun.AddComponent<zTool>();
    Frames(1);
    EXPECT_TRUE(cover.activeSelf()) << "its own enable step does not start it";
    Frames(1);
    EXPECT_FALSE(cover.activeSelf()) << "the base first-update step does";
    task.WaterGunToggle(false);
    task.WaterGunParticlesToggle(true);
    task.CompleteTask();
    Frames(2);
    EXPECT_TRUE(gun.activeSelf());
    EXPECT_EQ(stage->idStage, 0);
}

}  // namespace
