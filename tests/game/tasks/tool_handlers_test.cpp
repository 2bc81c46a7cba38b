// The tasks that listen to a hand-held tool put exactly one pair of handlers
// on it while they are on, however often the stage switches them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/tasks/bus_level/moss_removal.hpp"
#include "game/tasks/bus_level/mud_removal.hpp"
#include "game/tasks/global/mats_clean.hpp"
#include "game/tasks/global/mats_soap.hpp"
#include "game/tasks/level2/moss_removal.hpp"
#include "game/tasks/level2/mud_removal.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

using tasks_test::kArmingFrames;
using tasks_test::TaskWorld;

// Looks at the handlers from the tool's side, by counting the listeners on its two events. Tasks
// are reached through the base zTask, so a test that needs a task's own fields casts back to the
// type its maker created.
class ToolHandlersTest : public TaskWorld {
protected:
    // The tool is null when a water task is made without its gun, so check how the maker was
    // called before using it.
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
    // Unlike MatsClean, this task stores the bottle's GameObject and not the zTool, so it has to
    // find the tool on the object. The component must be added before the task is switched on.
    static Made MakeMatsSoap(ToolHandlersTest& w) {
        MatsSoap& task = w.AddTask<MatsSoap>("MatsSoap");
        auto& bottle = w.Part(task.gameObject(), "bottle");
        task.sprayBottle = &bottle;
        return {&task, &bottle.AddComponent<zTool>()};
    }

    // A moss or mud task with its gun and, unless told otherwise, its jet.
    template <class T>
    static Made MakeWaterTask(ToolHandlersTest& w, bool withGun = true, bool withJet = true) {
        // One template serves four classes because they share the field names waterGun and
        // waterParticles. Without a gun the field is left as the task made it and the returned
        // tool is null. The jet starts switched off, and its name is the key under which the tests
        // probe it.
        T& task = w.AddTask<T>("water task");
        zTool* gun = nullptr;
        if (withGun) {
            engine::GameObject& object = w.Part(task.gameObject(), "gun");
            gun = &object.AddComponent<zTool>();
            task.waterGun = gun;
        }
        if (withJet) task.waterParticles = &w.Part(task.gameObject(), "jet", false);
        return {&task, gun};
    }

    using WaterMaker = Made (*)(ToolHandlersTest&, bool, bool);
    static const std::vector<std::pair<std::string, WaterMaker>>& WaterTasks() {
        // The namespace is part of each name because MossRemoval and MudRemoval exist in both
        // Level2 and BusLevel, and a failure trace has to tell them apart.
        static const std::vector<std::pair<std::string, WaterMaker>> tasks = {
            {"Level2.MossRemoval", &MakeWaterTask<Quillon::Velvane::Level2::MossRemoval>},
            {"Level2.MudRemoval", &MakeWaterTask<Quillon::Velvane::Level2::MudRemoval>},
            {"BusLevel.MossRemoval", &MakeWaterTask<Quillon::Velvane::BusLevel::MossRemoval>},
            {"BusLevel.MudRemoval", &MakeWaterTask<Quillon::Velvane::BusLevel::MudRemoval>},
        };
        return tasks;
    }

    // Checks the two events separately, so a handler added or removed on only one of them fails
    // too.
    static void ExpectPairs(const zTool& tool, std::size_t pairs, const std::string& when) {
        EXPECT_EQ(tool.OnToolUsed.count(), pairs) << when;
        EXPECT_EQ(tool.OnToolUsedEnd.count(), pairs) << when;
    }
};

TEST_F(ToolHandlersTest, ATaskSwitchedOffAndOnKeepsExactlyOnePairOfHandlers) {
    std::vector<std::pair<std::string, Maker>> tasks = {
        {"MatsClean", &ToolHandlersTest::MakeMatsClean},
        {"MatsSoap", &ToolHandlersTest::MakeMatsSoap},
    };
    // Wraps the three-argument makers to fit Maker. Default arguments are not part of a function
    // pointer's type, so both flags are passed explicitly. The init-capture copies the pointer out
    // of the structured binding.
    for (const auto& [name, make] : WaterTasks())
        tasks.emplace_back(name, [make = make](ToolHandlersTest& w) { return make(w, true, true); });
    for (const auto& [name, make] : tasks) {
        SCOPED_TRACE(name);
        // Leaves only this row's task in the list, so the size minus one used for LoadStage()
        // below is its index: 1 - 1 = 0.
        stage->_tasks.clear();
        const Made made = make(*this);
        engine::GameObject& object = made.task->gameObject();
        object.SetActive(true);
        Frames(2);
        ExpectPairs(*made.tool, 1, "on and started");
        // The counts are checked right after each SetActive() with no frame in between, so the
        // handlers must come and go within the switch itself. A handler left behind in one round
        // would show as a count of 1 while off, or 2 when on again.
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
        // The rows share one stage, so the finished task is switched off and does not run during
        // the next row.
        object.SetActive(false);
    }
}

TEST_F(ToolHandlersTest, TheHandlersComeOffTheToolTheyWentOnEvenWhenTheBottleWasReplaced) {
    const Made made = MakeMatsClean(*this);
    zTool& other = Part(made.task->gameObject(), "other bottle").AddComponent<zTool>();
    made.task->gameObject().SetActive(true);
    // The field changes while the handlers sit on the first bottle. A task that trusted the field
    // when switched off would look on the new bottle and leave its pair on the old one, so it has
    // to remember which tool it took.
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
    // The bottle goes while the task is on and its handlers are attached, so the switch-off below
    // has to cope with a tool that no longer exists. From here on made.tool dangles and must not
    // be used.
    engine::DestroyImmediate(made.tool->gameObject());
    made.task->gameObject().SetActive(false);
    made.task->gameObject().SetActive(true);
    Frames(2);
    EXPECT_FALSE(static_cast<MatsSoap*>(made.task)->spray) << "the bottle carries no tool any more";
}

TEST_F(ToolHandlersTest, TheWaterJetShowsExactlyWhileTheArmedGunSprays) {
    for (const auto& [name, make] : WaterTasks()) {
        SCOPED_TRACE(name);
        NewStage();
        const Made made = make(*this, true, true);
        Frames(1);
        // The bus's mud task puts the gun away when switched on; its content
        // hands it over.
        made.tool->gameObject().SetActive(true);
        input().Press(ScreenOf(1, 1));
        // Pins the arming to one frame: with the press held, the jet is still off after
        // kArmingFrames - 1 frames and on after one more.
        Frames(kArmingFrames - 1);
        EXPECT_FALSE(probes["jet"]()) << "the gun is still arming";
        Frames(1);
        EXPECT_TRUE(probes["jet"]()) << "armed and pressed";
        Frames(3);
        EXPECT_TRUE(probes["jet"]()) << "on for every frame of the press";
        input().Release(ScreenOf(1, 1));
        Frames(1);
        EXPECT_FALSE(probes["jet"]()) << "off at the release";
        // The gun is armed by now, so play being off is the only thing left to hold the jet back.
        // Play is turned on again at the end for the next row.
        level->isPlay = false;
        input().Press(ScreenOf(1, 1));
        Frames(2);
        EXPECT_FALSE(probes["jet"]()) << "a press with play off is not spraying";
        input().Release(ScreenOf(1, 1));
        level->isPlay = true;
    }
}

TEST_F(ToolHandlersTest, AWaterTaskWithoutGunOrJetIsSafeToSwitchAndSpray) {
    for (const auto& [name, make] : WaterTasks()) {
        SCOPED_TRACE(name);
        NewStage();
        // The warning is searched for without a task name, so lines from earlier rows have to be
        // cleared or the count would grow with each row.
        log.Clear();
        const Made gunless = make(*this, false, true);
        Frames(2);
        EXPECT_EQ(log.Count("no water gun"), 1) << "one warning for the switch-on";

        NewStage();
        const Made jetless = make(*this, true, false);
        Frames(1);
        jetless.tool->gameObject().SetActive(true);
        input().Press(ScreenOf(1, 1));
        // Holds the press beyond the arming, so the gun really sprays and its handlers run with no
        // jet to switch.
        Frames(kArmingFrames + 2);
        input().Release(ScreenOf(1, 1));
        Frames(1);
        ExpectPairs(*jetless.tool, 1, "the handlers are on and did nothing");
        // Only the stored pointer is compared. The task made without a gun belongs to the earlier
        // stage and must not be used here.
        EXPECT_EQ(gunless.tool, nullptr);
    }
}

}  // namespace
