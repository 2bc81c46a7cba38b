/*
 * Tests a painting task whose cannon follows the finger and sprays while three things hold: the
 * cannon has been made live, play is on and the finger is down. Without any one of them nothing
 * sprays. SelectScratchCard ends the task when a card is wired; Complete ends it directly, once
 * per start.
 */
#include "game/tasks/global/paint_job_car.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class PaintJobCarTest : public TaskWorld {
protected:
    PaintJobCar& Make(bool withCard) {
        PaintJobCar& task = AddTask<PaintJobCar>("PaintJobCar");
        // Left unset without a card, and then SelectScratchCard must not end the task.
        if (withCard) task._scratchCardManager = &Card(task.gameObject(), "paint card");
        auto& cannon = Part(task.gameObject(), "cannon");
        task.sprayCannon = &cannon;
        // Two spots are probed, so the script can see the cannon move from (1, 1) to (-1, 1) and
        // later stay at the second while play is off.
        ProbeAt("cannon", cannon, 1, 1);
        ProbeAt("cannon", cannon, -1, 1);
        task.sprayParticles = &Part(task.gameObject(), "particles", false);
        task.onStageStarted.AddAuthored([this] { ++starts; });
        for (int n : {1, 2}) Probe("starts " + std::to_string(n), [this, n] { return starts == n; });
        return task;
    }
    int starts = 0;
};

TEST_F(PaintJobCarTest, TheLiveCannonFollowsThePressAndTheTaskEndsOncePerStart) {
    PaintJobCar& task = Make(true);
    // Builds a beat's action. SetActive is the task's own call that makes the cannon live or idle,
    // not the switch of its object. on is copied because the action runs after live has returned.
    auto live = [&task](bool on) { return [&task, on] { task.SetActive(on); }; };
    Play({
        {"switched on: started once, at the first update", nullptr, 2, {0.0f, 0, {{"starts 1", true}}}},
        {"an idle cannon ignores presses",
         Press(1, 1),
         2,
         {0.0f, 0, {{"particles", false}, {"cannon at (1, 1)", false}}}},
        {"live: the cannon follows the press and sprays",
         live(true),
         1,
         {0.0f, 0, {{"particles", true}, {"cannon at (1, 1)", true}}}},
        {"it moves with the finger", MoveTo(-1, 1), 1, {0.0f, 0, {{"cannon at (-1, 1)", true}}}},
        {"released: the spray stops", Release(), 1, {0.0f, 0, {{"particles", false}}}},
        {"a press with play off sprays nothing",
         [this] {
             level->isPlay = false;
             input().Press(ScreenOf(1, 1));
         },
         1,
         {0.0f, 0, {{"particles", false}, {"cannon at (-1, 1)", true}}}},
        {"play back on", PlayOn(true), 1, {0.0f, 0, {{"particles", true}}}},
        {"idled during the press: the spray stops with it",
         live(false),
         1,
         {0.0f, 0, {{"particles", false}}}},
        {"the card is chosen: the task ends, the cannon is put away",
         [&task] { task.SelectScratchCard(); },
         0,
         {0.0f, 1, {{"cannon", false}}}},
        {"Complete() again in the same start does nothing", [&task] { task.Complete(); }, 0, {0.0f, 1, {}}},
        {"after a new start it can end again",
         [&task] {
             // A new start lifts the once-per-start limit, so this Complete counts and brings the
             // total to 2.
             task.StartTask(nullptr);
             task.Complete();
         },
         0,
         {0.0f, 2, {{"starts 2", true}}}},
    });
}

TEST_F(PaintJobCarTest, WithoutACardChoosingOneDoesNotEndTheTask) {
    PaintJobCar& task = Make(false);
    Frames(2);
    task.SelectScratchCard();
    EXPECT_EQ(completions, 0);
    task.Complete();
    EXPECT_EQ(completions, 1);
}

}  // namespace
