/*
 * Tests a soaping task in two independent halves: using the bottle squeezes its handle and sprays,
 * while OnSoapCleaned reports drive progress and the end. The last report swaps the cards for the
 * soap sprites and puts the bottle away. One test scripts a whole run, the other feeds reports to
 * differently set-up tasks and compares what the stage was told with how often the task ended.
 */
#include "game/tasks/global/mats_soap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::Beat;
using tasks_test::kArmingFrames;
using tasks_test::TaskWorld;

class MatsSoapTest : public TaskWorld {
protected:
    MatsSoap& Make(bool isProgression, int soapCards) {
        MatsSoap& task = AddTask<MatsSoap>("MatsSoap");
        task.isProgression = isProgression;
        // Built hidden, so seeing it in the first beat proves that the task brought it out.
        auto& bottle = Part(task.gameObject(), "bottle", false);
        bottle.AddComponent<zTool>();
        task.sprayBottle = &bottle;
        // The handle's scale is what reveals a squeeze: x near 1.2 counts as squeezed and near 1.0
        // as at rest, both within 0.01.
        auto& handle = Part(bottle, "handle");
        task.sprayHandle = &handle;
        // Every frame of use starts a new squeeze from where the handle is, so
        // it closes in on its end rather than landing on it.
        Probe("handle squeezed",
              [&handle] { return std::abs(handle.transform().localScale().x - 1.2f) < 0.01f; });
        Probe("handle at rest",
              [&handle] { return std::abs(handle.transform().localScale().x - 1.0f) < 0.01f; });
        task.sprayParticles = &Part(task.gameObject(), "particles", false);
        task.sprayAudioSource = &Sound(task.gameObject(), 1.0f);
        // Sprites and cards are added in pairs; with soapCards 0 both lists stay empty, which one
        // of the cases below relies on.
        for (int i = 0; i < soapCards; ++i) {
            task.soapSprites.push_back(&Part(task.gameObject(), "soap" + std::to_string(i)));
            task._scratchCardManagers.push_back(&Card(task.gameObject(), "card" + std::to_string(i)));
        }
        return task;
    }
};

TEST_F(MatsSoapTest, SqueezesWhileInUseAndEndsWhenEverySoapCardIsClean) {
    MatsSoap& task = Make(true, 3);
    auto card = [&task] { task.OnSoapCleaned(); };
    // Shared by the beats before the last card: the sprites stay hidden until the final report.
    const std::vector<std::pair<std::string, bool>> soapHidden = {
        {"soap0", false}, {"soap1", false}, {"soap2", false}, {"card0", true}};
    Play({
        {"switched on and started: the bottle is out, the soap hidden",
         nullptr,
         2,
         {0.0f,
          0,
          {{"bottle", true}, {"soap0", false}, {"soap1", false}, {"soap2", false}, {"card0", true}}}},
        {"the armed tool in use squeezes the handle",
         Press(1, 1),
         kArmingFrames + 30,
         {0.0f, 0, {{"particles", true}, {"handle squeezed", true}}}},
        {"released: the handle eases back",
         Release(),
         16,
         {0.0f, 0, {{"particles", false}, {"handle at rest", true}}}},
        {"a third", card, 0, {1.0f / 3, 0, soapHidden}},
        {"two thirds", card, 0, {2.0f / 3, 0, soapHidden}},
        {"the last card: cards away, every soap sprite shown, the bottle put away",
         card,
         0,
         {1.0f,
          1,
          {{"card0", false},
           {"card1", false},
           {"card2", false},
           {"soap0", true},
           {"soap1", true},
           {"soap2", true},
           {"bottle", false},
           {"particles", false},
           {"sound", false}}}},
        {"with the bottle away the tool neither squeezes nor sprays",
         Press(0, 0),
         20,
         {1.0f, 1, {{"particles", false}, {"handle at rest", true}}}},
    });
    EXPECT_FALSE(task.isActive);
}

// Whatever the set-up, the last card ends the task; a stage hears of it only
// when the task found one at its first update.
TEST_F(MatsSoapTest, ReportsReachTheStageOnlyFromAProgressTaskAndTheLastCardAlwaysEnds) {
    struct Case {
        std::string what;
        bool isProgression;
        int soapCards;
        int reports;
        // Reports divided by cards for a progress task: 1 of 4 gives 0.25. Without progress the
        // stage is not told and stays at 0.
        float stageProgress;
        int completions;
    };
    const std::vector<Case> cases = {
        {"a progress task reports its share", true, 4, 1, 0.25f, 0},
        {"a task without progress has no stage to tell, and still ends", false, 2, 2, 0.0f, 1},
        {"no soap sprites: the first card ends the task at once", true, 0, 1, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Expected values are per case: the last two both expect 1 completion, so nothing may
        // carry over from the case before.
        NewStage();
        MatsSoap& task = Make(c.isProgression, c.soapCards);
        // The task looks for its stage at its first update, so that has to run before the first
        // report.
        Frames(2);
        for (int i = 0; i < c.reports; ++i) task.OnSoapCleaned();
        EXPECT_NEAR(stage->progressTask, c.stageProgress, 1e-6f);
        EXPECT_EQ(completions, c.completions);
        // Switched off so that this task takes no part in the next case.
        task.gameObject().SetActive(false);
    }
}

}  // namespace
