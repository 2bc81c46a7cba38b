// The moss and mud washes of the car and the bus: how each starts, ends a part
// or a pass, and hands the stage on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scratch/scratch_mask.hpp"
#include "game/tasks/bus_level/moss_removal.hpp"
#include "game/tasks/bus_level/mud_removal.hpp"
#include "game/tasks/level2/moss_removal.hpp"
#include "game/tasks/level2/mud_removal.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

namespace Level2 = Quillon::Velvane::Level2;
namespace BusLevel = Quillon::Velvane::BusLevel;
using tasks_test::TaskWorld;

constexpr int kPartDelayFrames = 96;  // 1.5 s
constexpr int kSecondFrames = 64;

// Shared set-up for four wash tasks that differ in when they start, what ends them and whether the
// gun is put away. Tests read state through named probes; Part and Views register theirs, so "gun"
// tells whether that object is active.
class MossMudTest : public TaskWorld {
protected:
    // A wash task first on the stage, with its gun ("gun"), jet ("jet") and
    // two views, and a plain task after it ("next task" once the stage moved on).
    template <class T>
    T& Make() {
        // Added before the plain task, so the stage reaching index 1 means that this one was left.
        T& task = AddTask<T>("wash");
        auto& gun = Part(task.gameObject(), "gun");
        // The type of gun depends on T, so the template keyword is needed for the call to parse.
        task.waterGun = &gun.template AddComponent<zTool>();
        // The tool's own enabled flag, apart from the object's active state: the bus's moss
        // switches the tool off but leaves the gun showing.
        Probe("gun enabled", [&task] { return task.waterGun->enabled(); });
        task.waterParticles = &Part(task.gameObject(), "jet", false);
        task.onStageStarted.AddAuthored([this] { ++starts; });
        Views(task, 2);
        AddTask<zTask>("after");
        Probe("next task", [this] { return stage->idStage == 1; });
        return task;
    }

    ScratchController& Controller(zTask& task) {
        // The mask and its controller sit on one object, and the controller still has to be
        // pointed at the mask.
        engine::ScratchMask& mask = Card(task.gameObject(), "moss");
        auto& controller = mask.gameObject().AddComponent<ScratchController>();
        controller._scratchCardManager = &mask;
        return controller;
    }

    int starts = 0;
};

// --- The car's mud ---------------------------------------------------------------

struct MudPartCase {
    // One reported part and what must hold 1.5 s after it. The view moves on in all three cases,
    // so it needs no field.
    int part;
    bool tree;
    int completions;
    bool nextTask;
};

class CarMudParts : public MossMudTest, public ::testing::WithParamInterface<MudPartCase> {};

// The wait is split into 95 frames and then 1, which pins the delayed step to frame 96 exactly.
// The report itself runs 0 frames, so the gun and jet must go within the call.
TEST_P(CarMudParts, APartPutsTheGunAwayAndActs1Point5SecondsLater) {
    const MudPartCase c = GetParam();
    Level2::MudRemoval& task = Make<Level2::MudRemoval>();
    task.woodTree = &Part(task.gameObject(), "tree", false);
    Play({
        {"switched on by the stage: started on enable and at the first update, gun in hand",
         nullptr,
         2,
         {0.0f, 0, {{"gun", true}, {"jet", false}}}},
        {"the part is reported: gun and jet go at once",
         [&] { task.SetMudPart(c.part); },
         0,
         {0.0f, 0, {{"gun", false}, {"jet", false}, {"view 0", false}}}},
        {"nothing more until 1.5 s",
         nullptr,
         kPartDelayFrames - 1,
         {0.0f, 0, {{"view 0", false}, {"tree", false}}}},
        {"at 1.5 s",
         nullptr,
         1,
         {0.0f,
          c.completions,
          {{"view 0", true}, {"tree", c.tree}, {"next task", c.nextTask}, {"gun", false}}}},
    });
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(task.currentMudPart, c.part);
}

// Part 3 just moves the view, part 0 also shows the tree, and 999 moves the view, ends the task
// and hands the stage on. Test names must be distinct, so they are built from the part number.
INSTANTIATE_TEST_SUITE_P(Parts, CarMudParts,
                         ::testing::Values(MudPartCase{3, false, 0, false}, MudPartCase{0, true, 0, false},
                                           MudPartCase{999, false, 1, true}),
                         [](const auto& info) { return "part" + std::to_string(info.param.part); });

// woodTree is left unset here, and part 0 must still move the view. Then 999 is reported and the
// task switched off before its 96 frames are up, and the end must still come.
TEST_F(MossMudTest, TheCarsMudEndsEvenWhenSwitchedOffAfterTheLastPartAndSkipsAMissingTree) {
    Level2::MudRemoval& task = Make<Level2::MudRemoval>();
    Frames(2);
    task.SetMudPart(0);
    Frames(kPartDelayFrames);
    EXPECT_TRUE(probes["view 0"]()) << "no tree to show, the view still moves";
    task.SetMudPart(999);
    task.gameObject().SetActive(false);
    Frames(kPartDelayFrames);
    EXPECT_EQ(completions, 1) << "the call by name outlives the switch-off";
    EXPECT_TRUE(probes["next task"]());
}

TEST_F(MossMudTest, TheCarsMudTaskChangesOnlyInALaterFrameEvenWithoutADelay) {
    Level2::MudRemoval& task = Make<Level2::MudRemoval>();
    Frames(2);
    // Zero and a negative delay behave alike: the view stays during the call and moves by one in
    // the next frame.
    for (float delay : {0.0f, -1.0f}) {
        SCOPED_TRACE(delay);
        const int view = task.currentViewID;
        task.ChangeTask(delay);
        EXPECT_EQ(task.currentViewID, view) << "not inside the call";
        Frames(1);
        EXPECT_EQ(task.currentViewID, view + 1);
    }
}

// --- The bus's mud ---------------------------------------------------------------

TEST_F(MossMudTest, TheBusesMudPutsTheGunAwayUntilHandedOverAndEndsAtPartZero) {
    // Unlike the car's mud, this task hides the gun when switched on, although Make builds it
    // visible, and shows it again through WaterGunToggle.
    BusLevel::MudRemoval& task = Make<BusLevel::MudRemoval>();
    task.cargoBackBumper = &Part(task.gameObject(), "bumper", false);
    Play({
        {"switched on: gun and jet away; started once, at the first update",
         nullptr,
         2,
         {0.0f, 0, {{"gun", false}, {"jet", false}, {"view 0", false}}}},
        {"content hands the gun over", [&] { task.WaterGunToggle(true); }, 0, {0.0f, 0, {{"gun", true}}}},
        {"the jet on and off", [&] { task.WaterGunParticlesToggle(true); }, 0, {0.0f, 0, {{"jet", true}}}},
        {"and off", [&] { task.WaterGunParticlesToggle(false); }, 0, {0.0f, 0, {{"jet", false}}}},
        {"other parts change nothing",
         [&] {
             // The car's task acts on both of these numbers; here neither may. The frames run one
             // past the car's 1.5 s delay, so a delayed effect would show as well.
             task.SetMudPart(999);
             task.SetMudPart(3);
         },
         kPartDelayFrames + 1,
         {0.0f, 0, {{"next task", false}, {"gun", true}}}},
        {"the back bumper", [&] { task.ReplaceBackBumper(); }, 0, {0.0f, 0, {{"bumper", true}}}},
        {"part 0 ends the task at once", [&] { task.SetMudPart(0); }, 0, {0.0f, 1, {{"next task", true}}}},
    });
    EXPECT_EQ(starts, 1);
}

TEST_F(MossMudTest, TheBusesDelayedCallsReachOperationsThatDoNothing) {
    BusLevel::MudRemoval& task = Make<BusLevel::MudRemoval>();
    Frames(2);
    // This call and the next fall due after 32 and 16 frames, so both come within the 64 run
    // below.
    task.ChangeTask(0.5f);
    task.showInterstitial(0.25f);
    task.BackRewardedView();
    Frames(kSecondFrames);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "both names are known";
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(probes["next task"]());
}

// --- The car's moss --------------------------------------------------------------

TEST_F(MossMudTest, TheCarsMossCompletesOncePerStartOnlyThroughItsWiring) {
    Level2::MossRemoval& task = Make<Level2::MossRemoval>();
    ScratchController& controller = Controller(task);
    task._scratchController = &controller;
    engine::ScratchMask& mask = *controller._scratchCardManager;
    Frames(2);
    EXPECT_EQ(starts, 2) << "started on enable and again at the first update";
    // The task copies the controller's percentage into its progress, but does not end by it;
    // Complete has to be called.
    controller.percentage = controller.maxPercent;
    Frames(2);
    EXPECT_EQ(completions, 0) << "a full controller never reaches the required 100";
    EXPECT_EQ(task.taskProgress, controller.maxPercent);

    task.Complete();
    task.Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(probes["gun"]());
    EXPECT_FALSE(probes["next task"]()) << "the stage is asked only by Next";
    task.Next();
    EXPECT_TRUE(probes["next task"]());

    // Switched on again (the moss worked off meanwhile): the mask starts over.
    mask.Fill();
    // No frame follows, so the emptied mask and the returned gun come from the enable step itself
    // and not from a later update.
    task.gameObject().SetActive(true);
    EXPECT_EQ(mask.progress(), 0.0f);
    EXPECT_TRUE(probes["gun"]());
    EXPECT_FALSE(probes["view 0"]()) << "its own enable step does not move the cameras";
}

TEST_F(MossMudTest, TheCarsMossStartsAgainASecondOnUnlessSwitchedOff) {
    Level2::MossRemoval& task = Make<Level2::MossRemoval>();
    Frames(2);
    // The order matters: the second round leaves the task switched off, so it has to come last.
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "switched off during the wait" : "left on");
        task.Complete();
        const int before = starts;
        task.LoadTaskWIthDelay();
        // Stops one frame short of the second, so a switch-off here still comes before the restart
        // is due.
        Frames(kSecondFrames - 1);
        EXPECT_EQ(starts, before);
        if (switchedOff) task.gameObject().SetActive(false);
        Frames(1);
        EXPECT_EQ(starts, before + (switchedOff ? 0 : 1));
        EXPECT_EQ(probes["gun"](), !switchedOff);
    }
}

// --- The bus's moss --------------------------------------------------------------

TEST_F(MossMudTest, TheBusesMossRunsPassesAndLeavesTheGunInView) {
    BusLevel::MossRemoval& task = Make<BusLevel::MossRemoval>();
    ScratchController& controller = Controller(task);
    // Disabled first, so that the check below shows the task switching it on.
    controller.SetEnabled(false);
    task._scratchController = &controller;
    Frames(2);
    EXPECT_TRUE(controller.enabled()) << "switched on with the task";
    EXPECT_EQ(starts, 1) << "only the base start step starts it";

    task.WaterGunParticlesToggle(true);
    task.Next();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(probes["gun"]()) << "the gun stays in view";
    EXPECT_FALSE(probes["gun enabled"]());
    EXPECT_FALSE(probes["jet"]());
    // Counting from the first Next at frame 0, the second comes at frame 32, and the starts fall
    // at 64 and 96. The second call adds no completion but still schedules a start.
    Frames(kSecondFrames / 2);
    task.Next();
    EXPECT_EQ(completions, 1) << "half a second on, the pass is still over";
    Frames(kSecondFrames / 2);
    EXPECT_EQ(starts, 2) << "the next pass, a second after the first Next";
    Frames(kSecondFrames / 2);
    EXPECT_EQ(starts, 3) << "the second Next scheduled a start of its own";
    EXPECT_FALSE(probes["gun enabled"]()) << "a new pass leaves the gun as it is";
    task.WaterGunToggle(true);
    EXPECT_TRUE(probes["gun enabled"]());
    // Counts again because new passes have started since the last completion.
    task.Complete();
    EXPECT_EQ(completions, 2);

    task.gameObject().SetActive(false);
    task.gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(starts, 3) << "switched on again it does not start";
    EXPECT_FALSE(probes["view 0"]());
}

}  // namespace
