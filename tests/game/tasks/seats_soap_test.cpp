/*
 * Checks a spray task whose particles and sound begin once per stretch of pressing with play on,
 * and stop when the finger lifts, play goes off or the task completes. The last number in a beat
 * counts the sounds started and is not compared where it is left out. Complete has no
 * once-per-start limit here: two calls give two completions.
 */
#include "game/tasks/global/seats_soap.hpp"

#include <gtest/gtest.h>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class SeatsSoapTest : public TaskWorld {
protected:
    SeatsSoap& Make(bool withBottleAndSound) {
        SeatsSoap& task = AddTask<SeatsSoap>("SeatsSoap");
        if (withBottleAndSound) {
            auto& bottle = Part(task.gameObject(), "bottle", false);
            task.sprayBottle = &bottle;
            ProbeAt("bottle", bottle, 1, 1);
            // Ten seconds outlasts the script, so the sound cannot run out by itself and a silent
            // probe means that it was stopped.
            task.sprayAudioSource = &Sound(task.gameObject(), 10.0f);
        }
        // Left on by the template: the enable step puts it out.
        task.sprayParticles = &Part(task.gameObject(), "particles", true);
        // The empty entry sits between two real ones, so soap1 showing proves that the task goes
        // on past it.
        task.soapSprites = {&Part(task.gameObject(), "soap0", false), nullptr,
                            &Part(task.gameObject(), "soap1", false)};
        return task;
    }
};

// Three seconds are 192 frames, yet the count stays at 1. The new press makes it 2, and play
// coming back under the held finger makes it 3.
TEST_F(SeatsSoapTest, StartsTheSprayOncePerPressAndEndsOnEveryCall) {
    SeatsSoap& task = Make(true);
    auto complete = [&task] { task.Complete(); };
    Play({
        {"switched on and started: the soap shows (empty entries skipped), the bottle is out",
         nullptr,
         2,
         {0.0f, 0, {{"soap0", true}, {"soap1", true}, {"bottle", true}, {"particles", false}}}},
        {"held for three seconds: particles and sound start once",
         Press(1, 1),
         3 * 64,
         {0.0f, 0, {{"particles", true}, {"sound", true}, {"bottle at (1, 1)", true}}, 1}},
        {"released: both stop", Release(), 1, {0.0f, 0, {{"particles", false}, {"sound", false}}, 1}},
        {"a new press starts them again", Press(-1, 1), 1, {0.0f, 0, {{"particles", true}}, 2}},
        {"play off during the press stops them",
         PlayOn(false),
         1,
         {0.0f, 0, {{"particles", false}, {"sound", false}}, 2}},
        {"play back on: they start once more", PlayOn(true), 2, {0.0f, 0, {{"particles", true}}, 3}},
        {"Complete(): the bottle and the spray away, the task ends",
         complete,
         0,
         {0.0f, 1, {{"bottle", false}, {"particles", false}, {"sound", false}}}},
        {"Complete() again ends it again", complete, 0, {0.0f, 2, {}}},
        {"the held press after the end sprays nothing", nullptr, 2, {0.0f, 2, {{"particles", false}}, 3}},
    });
}

TEST_F(SeatsSoapTest, WithoutBottleOrSoundTheSprayStillFollowsThePress) {
    // The bottle and sound pointers stay unset. The particles must still follow the press, and the
    // count stays 0 with no sound to start.
    SeatsSoap& task = Make(false);
    Play({
        {"started", nullptr, 2, {0.0f, 0, {{"particles", false}, {"soap1", true}}}},
        {"pressed", Press(1, 1), 1, {0.0f, 0, {{"particles", true}}, 0}},
        {"released", Release(), 1, {0.0f, 0, {{"particles", false}}}},
        {"ended", [&task] { task.Complete(); }, 0, {0.0f, 1, {{"particles", false}}}},
    });
}

}  // namespace
