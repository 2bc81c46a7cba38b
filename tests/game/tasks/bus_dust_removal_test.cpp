/*
 * Drives a dust-blowing task with simulated presses and checks, step by step, which of its parts
 * show, whether its sound runs and how often it has ended. The fixture builds the task with a card
 * whose completion flag the test sets by hand, so no wiping is simulated; the end is then asked
 * for through CheckCompletion(). Make() also registers the named probes that the tables look up,
 * so it has to run before Play().
 */
#include "game/tasks/global/bus_dust_removal.hpp"

#include <gtest/gtest.h>

#include "game/tools/scratch_controller.hpp"

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class BusDustRemovalTest : public TaskWorld {
protected:
    BusDustRemoval& Make() {
        BusDustRemoval& task = AddTask<BusDustRemoval>("BusDustRemoval");
        auto& blower = Part(task.gameObject(), "blower", false);
        task.blower = &blower;
        ProbeAt("blower", blower, 1, 1);
        // The 0.5 s clip is shorter than the 40 held frames (40 / 64 = 0.625 s), so the held press
        // has to start it a second time.
        task.blowerAudioSource = &Sound(task.gameObject(), 0.5f);
        task.blowerParticles = &Part(task.gameObject(), "stream", false);
        engine::ScratchMask& mask = Card(task.gameObject(), "dust");
        auto& card = mask.gameObject().AddComponent<ScratchController>();
        card._scratchCardManager = &mask;
        task.dustScratchController = &card;
        dust = &card;
        task.onStageStarted.AddAuthored([this] { ++starts; });
        // Holds at exactly two starts, so one missing or one too many both fail the first row.
        Probe("started twice", [this] { return starts == 2; });
        return task;
    }
    ScratchController* dust = nullptr;
    int starts = 0;
};

TEST_F(BusDustRemovalTest, TheBlowerBlowsWhilePressedInPlayAndTheTaskEndsOnceTheCardIsClean) {
    BusDustRemoval& task = Make();
    auto check = [&task] { task.CheckCompletion(); };
    Play({
        {"switched on: started at enable and at the first update, the blower out",
         nullptr,
         2,
         {0.0f, 0, {{"started twice", true}, {"blower", true}, {"sound", false}}, 0}},
        {"a press in play: the blower follows, blows and roars",
         Press(1, 1),
         1,
         {0.0f, 0, {{"blower at (1, 1)", true}, {"stream", true}, {"sound", true}}, 1}},
        {"held past the clip: the sound starts again", nullptr, 40, {0.0f, 0, {{"sound", true}}, 2}},
        {"released: sound and stream stop at once, the blower stays",
         Release(),
         1,
         {0.0f, 0, {{"sound", false}, {"stream", false}, {"blower at (1, 1)", true}}, 2}},
        {"a press with play off: nothing",
         [this] {
             level->isPlay = false;
             input().Press(ScreenOf(2, 2));
         },
         2,
         {0.0f, 0, {{"sound", false}, {"stream", false}, {"blower at (1, 1)", true}}, 2}},
        {"CheckCompletion() before the card is clean: nothing", check, 0, {0.0f, 0, {{"blower", true}}}},
        {"after: the blower, its sound and stream away, the task ends",
         [&] {
             // The press at (2, 2) is still held, so play goes back on for one frame first;
             // otherwise the blower would be idle and its switching off at the end would prove
             // little.
             level->isPlay = true;
             Frames(1);
             dust->isComplete = true;
             check();
         },
         0,
         {0.0f, 1, {{"blower", false}, {"sound", false}, {"stream", false}}}},
        {"presses after the end blow nothing", nullptr, 2, {0.0f, 1, {{"stream", false}}}},
        {"CheckCompletion() again raises the end again", check, 0, {0.0f, 2, {}}},
    });
}

TEST_F(BusDustRemovalTest, UnsetPartsAreSkippedAndAMissingCardCountsAsCleanWithAWarning) {
    BusDustRemoval& task = AddTask<BusDustRemoval>("bare");
    // Two frames cover the enable and the first update, with no part assigned.
    Frames(2);
    input().Press(ScreenOf(1, 1));
    Frames(2);
    input().Release(ScreenOf(1, 1));
    Frames(1);
    task.CheckCompletion();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BusDustRemoval: no dust card"));
}

}  // namespace
