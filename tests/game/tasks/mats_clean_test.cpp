/*
 * Checks a spray-bottle cleaning task with scripted beats: a beat performs an action, runs some
 * frames, then compares stage progress, completion count, probe states and, where given, the
 * number of sounds started. Make wires the task; finger presses drive the spray and
 * OnScratchRemoved reports the cards. The tool has to run through its arming frames before a press
 * can spray, so the tests count frames from there.
 */
#include "game/tasks/global/mats_clean.hpp"

#include <gtest/gtest.h>

#include "engine/render/particle_system.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::Beat;
using tasks_test::kArmingFrames;
using tasks_test::TaskWorld;

class MatsCleanTest : public TaskWorld {
protected:
    MatsClean& Make(bool withSound) {
        MatsClean& task = AddTask<MatsClean>("MatsClean");
        task.isProgression = true;
        auto& bottle = Part(task.gameObject(), "bottle");
        task.sprayBottle = &bottle.AddComponent<zTool>();
        ProbeAt("bottle", bottle, 1, 1);
        auto& particles = Part(task.gameObject(), "particles", false);
        // The local reference hides the member of the same name, hence this->. The fixture keeps
        // the component so that a test can read playCount, while the task gets the object.
        this->particles = &particles.AddComponent<engine::ParticleSystem>();
        task.sprayParticles = &particles;
        // A quarter-second spray sound: bursts of 16 frames.
        if (withSound) task.sprayAudioSource = &Sound(task.gameObject(), 0.25f);
        Views(task, 2);
        return task;
    }

    engine::ParticleSystem* particles = nullptr;
};

// At 64 frames a second the quarter-second sound makes a burst of 16 frames: the first armed frame
// starts burst 1, the next 15 belong to it, and the one after starts burst 2. The card beats run 0
// frames, so their effects must come within the call.
TEST_F(MatsCleanTest, SpraysInBurstsOfTheSoundAndEndsAfterFourCards) {
    MatsClean& task = Make(true);
    auto card = [&task] { task.OnScratchRemoved(); };
    // The tool arms 0.75 s after its first frame, which is the stage's second.
    Play({
        {"switched on and started: a press while the bottle arms sprays nothing",
         Press(1, 1),
         kArmingFrames,
         {0.0f, 0, {{"particles", false}, {"sound", false}, {"view 0", false}}, 0}},
        {"armed: the held press sprays at the finger",
         nullptr,
         1,
         {0.0f, 0, {{"particles", true}, {"sound", true}, {"bottle at (1, 1)", true}}, 1}},
        {"the burst lasts one sound length", nullptr, 15, {0.0f, 0, {{"particles", true}}, 1}},
        {"then the tool's next use starts the next burst", nullptr, 1, {0.0f, 0, {{"particles", true}}, 2}},
        {"play off: the held press sprays nothing",
         PlayOn(false),
         1,
         {0.0f, 0, {{"particles", false}, {"sound", false}}, 2}},
        {"play back on during the press: a new burst",
         PlayOn(true),
         1,
         {0.0f, 0, {{"particles", true}, {"sound", true}}, 3}},
        {"released: the spray stops", Release(), 1, {0.0f, 0, {{"particles", false}, {"sound", false}}, 3}},
        {"a cleaned card is a quarter", card, 0, {0.25f, 0, {}}},
        {"two", card, 0, {0.5f, 0, {}}},
        {"three", card, 0, {0.75f, 0, {{"view 0", false}}}},
        {"the fourth fills the bar, ends the task and moves to the next view",
         card,
         0,
         {1.0f, 1, {{"view 0", true}, {"particles", false}}}},
        {"a fifth (1.25) is not taken by the finished bar but ends the task again",
         card,
         0,
         {1.0f, 2, {{"view 1", true}}}},
    });
    EXPECT_FALSE(stage->showProgress);
}

TEST_F(MatsCleanTest, ASilentSprayStopsOnTheNextFrameAndRestartsOnTheNextUse) {
    Make(false);
    input().Press(ScreenOf(1, 1));
    // Nothing sprays during the arming frames, so the 5 extra frames are the ones that give 5
    // bursts.
    Frames(kArmingFrames + 5);
    EXPECT_TRUE(particles->gameObject().activeSelf());
    EXPECT_EQ(particles->playCount(), 5) << "one burst per frame of use";
    input().Release(ScreenOf(1, 1));
    Frames(1);
    EXPECT_FALSE(particles->gameObject().activeSelf());
    EXPECT_EQ(particles->playCount(), 5);
}

TEST_F(MatsCleanTest, WithoutARunningStageTheCardsAreCountedAndTheTaskStillEnds) {
    MatsClean& task = Make(true);
    // Cleared before the first frame runs, so the task finds no stage; the fixture's own stage
    // still exists and must keep progress 0.
    level->tempStage = nullptr;
    Frames(2);
    for (int i = 0; i < MatsClean::kCards; ++i) task.OnScratchRemoved();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stage->progressTask, 0.0f) << "no stage was found, so none was told";
}

}  // namespace
