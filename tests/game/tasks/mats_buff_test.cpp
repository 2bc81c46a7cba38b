/*
 * Takes a MatsBuff task through one long play: spraying from a press, following the finger, and
 * ending when its buff cards are done. A spray starts only with a press that begins in play, while
 * the bottle follows any held press once play is on. Cards are reported by calling OnBuffCleaned()
 * directly, so no scratching is simulated. The rows build on each other and must keep their order.
 */
#include "game/tasks/global/mats_buff.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class MatsBuffTest : public TaskWorld {
protected:
    MatsBuff& Make() {
        MatsBuff& task = AddTask<MatsBuff>("MatsBuff");
        task.isProgression = true;
        auto& bottle = Part(task.gameObject(), "bottle");
        task.sprayBottle = &bottle;
        ProbeAt("bottle", bottle, 1, 1);
        ProbeAt("bottle", bottle, 2, -1);
        ProbeAt("bottle", bottle, -1, 1);
        // Left on by the template: the enable step puts it out.
        task.sprayParticles = &Part(task.gameObject(), "particles", true);
        task.sprayAudioSource = &Sound(task.gameObject(), 10.0f);
        // Two cards make each one worth half the progress, and the buffed sprites start hidden so
        // that the end can be seen to show them.
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            task.soapSprites.push_back(&Part(task.gameObject(), "soap" + n));
            task.buffSprites.push_back(&Part(task.gameObject(), "buff" + n, false));
            task._scratchCardManagers.push_back(&Card(task.gameObject(), "card" + n));
        }
        return task;
    }
};

TEST_F(MatsBuffTest, SpraysFromAPressThatBeginsInPlayAndEndsOnceWhenEveryBuffCardIsClean) {
    MatsBuff& task = Make();
    auto card = [&task] { task.OnBuffCleaned(); };
    Play({
        {"switched on and started: nothing sprays",
         nullptr,
         2,
         {0.0f, 0, {{"particles", false}, {"sound", false}, {"soap0", true}, {"buff0", false}}}},
        {"a press while play is off does not spray",
         [this] {
             // Play must go off before the press: the next row turns it back on under the same
             // finger and expects the bottle to move but nothing to spray.
             level->isPlay = false;
             input().Press(ScreenOf(1, 1));
         },
         1,
         {0.0f, 0, {{"particles", false}, {"bottle at (1, 1)", false}}}},
        {"play back during that press: still no spray, though the bottle follows",
         PlayOn(true),
         3,
         {0.0f, 0, {{"particles", false}, {"sound", false}, {"bottle at (1, 1)", true}}, 0}},
        {"released", Release(), 1, {0.0f, 0, {{"particles", false}}}},
        {"a press in play sprays at the finger",
         Press(2, -1),
         1,
         {0.0f, 0, {{"particles", true}, {"sound", true}, {"bottle at (2, -1)", true}}, 1}},
        {"the bottle follows the held press", MoveTo(-1, 1), 2, {0.0f, 0, {{"bottle at (-1, 1)", true}}, 1}},
        {"a release stops the spray even with play off",
         [this] {
             // A start of the spray needs play on, but its stop does not; otherwise the particles
             // and the sound would run on after the finger had left.
             level->isPlay = false;
             input().Release(ScreenOf(-1, 1));
         },
         1,
         {0.0f, 0, {{"particles", false}, {"sound", false}}}},
        {"the first buff card is half",
         [&] {
             level->isPlay = true;
             card();
         },
         0,
         {0.5f, 0, {{"buff0", false}, {"card0", true}}}},
        {"the last: buffed sprites shown, soap hidden, cards away, the task ends",
         card,
         0,
         {1.0f,
          1,
          {{"buff0", true},
           {"buff1", true},
           {"soap0", false},
           {"soap1", false},
           {"card0", false},
           {"card1", false}}}},
        {"Complete() after the end does nothing", [&task] { task.Complete(); }, 0, {1.0f, 1, {}}},
        {"a further card (not taken by the finished bar) does not end it again", card, 0, {1.0f, 1, {}}},
        {"switched off and on, a further card ends it again",
         [&] {
             // Switching off and on allows another end but keeps the count. The next card makes it
             // 4, past the two cards of the task, and that still counts as finished.
             SwitchOffAndOn(task)();
             card();
         },
         0,
         {1.0f, 2, {}}},
    });
    // Two cards to the first end, one ignored after it and one after the switch.
    EXPECT_EQ(task.countOnBuff, 4) << "never reset";
}

}  // namespace
