// The tasks that listen to a hand-held tool put exactly one pair of handlers
// on it while they are on, however often the stage switches them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/tasks/global/mats_clean.hpp"
#include "game/tasks/global/mats_soap.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::TaskWorld;

class ToolHandlersTest : public TaskWorld {
protected:
    struct Made {
        zTask* task;
        zTool* tool;
    };
    using Maker = std::function<Made(ToolHandlersTest&)>;

    static Made MakeMatsClean(ToolHandlersTest& w) {
        MatsClean& task = w.AddTask<MatsClean>("MatsClean");
        zTool& tool = w.Part(task.gameObject(), "bottle").AddComponent<zTool>();
        task.sprayBottle = &tool;
        return {&task, &tool};
    }
    static Made MakeMatsSoap(ToolHandlersTest& w) {
        MatsSoap& task = w.AddTask<MatsSoap>("MatsSoap");
        auto& bottle = w.Part(task.gameObject(), "bottle");
        task.sprayBottle = &bottle;
        return {&task, &bottle.AddComponent<zTool>()};
    }

    static void ExpectPairs(const zTool& tool, std::size_t pairs, const std::string& when) {
        EXPECT_EQ(tool.OnToolUsed.count(), pairs) << when;
        EXPECT_EQ(tool.OnToolUsedEnd.count(), pairs) << when;
    }
};

TEST_F(ToolHandlersTest, ATaskSwitchedOffAndOnKeepsExactlyOnePairOfHandlers) {
    const std::vector<std::pair<std::string, Maker>> tasks = {
        {"MatsClean", &ToolHandlersTest::MakeMatsClean},
        {"MatsSoap", &ToolHandlersTest::MakeMatsSoap},
    };
    for (const auto& [name, make] : tasks) {
        SCOPED_TRACE(name);
        stage->_tasks.clear();
        const Made made = make(*this);
        engine::GameObject& object = made.task->gameObject();
        object.SetActive(true);
        Frames(2);
        ExpectPairs(*made.tool, 1, "on and started");
        for (int round = 0; round < 3; ++round) {
            object.SetActive(false);
            ExpectPairs(*made.tool, 0, "off");
            object.SetActive(true);
            ExpectPairs(*made.tool, 1, "on again");
            Frames(1);
        }
        // The stage's own switch: every task off, then the current one on.
        stage->LoadStage(static_cast<int>(stage->_tasks.size()) - 1);
        ExpectPairs(*made.tool, 1, "loaded by the stage");
        object.SetActive(false);
    }
}

TEST_F(ToolHandlersTest, TheHandlersComeOffTheToolTheyWentOnEvenWhenTheBottleWasReplaced) {
    const Made made = MakeMatsClean(*this);
    zTool& other = Part(made.task->gameObject(), "other bottle").AddComponent<zTool>();
    made.task->gameObject().SetActive(true);
    static_cast<MatsClean*>(made.task)->sprayBottle = &other;
    made.task->gameObject().SetActive(false);
    ExpectPairs(*made.tool, 0, "the first bottle is let go");
    ExpectPairs(other, 0, "the new one was never taken");
    made.task->gameObject().SetActive(true);
    ExpectPairs(other, 1, "taken at the next enable");
}

TEST_F(ToolHandlersTest, ADestroyedToolLeavesTheTaskSafeToSwitch) {
    const Made made = MakeMatsSoap(*this);
    made.task->gameObject().SetActive(true);
    Frames(2);
    engine::DestroyImmediate(made.tool->gameObject());
    made.task->gameObject().SetActive(false);
    made.task->gameObject().SetActive(true);
    Frames(2);
    EXPECT_FALSE(static_cast<MatsSoap*>(made.task)->spray) << "the bottle carries no tool any more";
}

}  // namespace
