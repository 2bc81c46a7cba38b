/*
 * Scripts a buffing task through its starts and two completions. The first switch-on gives two
 * starts, one on enable and one at the first update, and the later one adds a single start. In
 * between, the spray follows the finger while play is on, and Complete puts the bottle and spray
 * away and counts once until the next start.
 */
#include "game/tasks/global/seats_buff.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class SeatsBuffTest : public TaskWorld {
protected:
    SeatsBuff& Make() {
        SeatsBuff& task = AddTask<SeatsBuff>("SeatsBuff");
        // Built hidden while the soap sprites are built visible; the first beat expects both the
        // other way round, so the task has to set them.
        auto& bottle = Part(task.gameObject(), "bottle", false);
        task.sprayBottle = &bottle;
        ProbeAt("bottle", bottle, 1, 1);
        task.sprayParticles = &Part(task.gameObject(), "particles", false);
        task.sprayAudioSource = &Sound(task.gameObject(), 10.0f);
        task.soapSprites = {&Part(task.gameObject(), "soap0"), &Part(task.gameObject(), "soap1")};
        Views(task, 2);
        task.onStageStarted.AddAuthored([this] { ++starts; });
        for (int n : {2, 3}) Probe("starts " + std::to_string(n), [this, n] { return starts == n; });
        return task;
    }
    int starts = 0;
};

TEST_F(SeatsBuffTest, StartsAtEverySwitchOnSpraysWhilePressedAndEndsOncePerStart) {
    SeatsBuff& task = Make();
    auto complete = [&task] { task.Complete(); };
    Play({
        {"switched on: started on enable and at the first update, at its first view",
         nullptr,
         2,
         {0.0f,
          0,
          {{"starts 2", true}, {"view 0", true}, {"bottle", true}, {"soap0", false}, {"soap1", false}}}},
        {"a press in play sprays at the finger",
         Press(1, 1),
         1,
         {0.0f, 0, {{"particles", true}, {"bottle at (1, 1)", true}}}},
        {"released", Release(), 1, {0.0f, 0, {{"particles", false}}}},
        {"a press with play off sprays nothing",
         [this] {
             // With play off a press must neither spray nor move the bottle, so the probe still
             // finds it at (1, 1).
             level->isPlay = false;
             input().Press(ScreenOf(2, 2));
         },
         1,
         {0.0f, 0, {{"particles", false}, {"bottle at (1, 1)", true}}}},
        {"Complete(): the bottle and the spray away, the task ends",
         [&] {
             // Play is restored while the finger is still down, so the end alone has to keep the
             // later frames from spraying.
             level->isPlay = true;
             complete();
         },
         0,
         {0.0f, 1, {{"bottle", false}, {"particles", false}, {"sound", false}, {"soap0", false}}}},
        {"Complete() again in the same start does nothing", complete, 0, {0.0f, 1, {}}},
        {"presses after the end spray nothing", nullptr, 2, {0.0f, 1, {{"particles", false}}}},
        {"switched off and on: started again, back at its first view",
         [&] {
             input().Release(ScreenOf(2, 2));
             // Moves off the first view, so finding view 0 afterwards shows that the start put it
             // back. SwitchOffAndOn returns an action, hence the second pair of brackets that runs
             // it.
             task.NextCameraView();
             SwitchOffAndOn(task)();
         },
         1,
         {0.0f, 1, {{"starts 3", true}, {"view 0", true}, {"bottle", true}}}},
        {"and it can end again", complete, 0, {0.0f, 2, {}}},
    });
}

}  // namespace
