/*
 * Checks the popup that lists the stages of the current vehicle, both what its buttons show and
 * what tapping them does. Stored progress decides each button's look: stages of vehicles before
 * the furthest one are playable, those of later vehicles are locked, and on the furthest vehicle
 * itself the stored stage is the last playable one. The first fixtures compare the whole row of
 * six buttons at once. The last one has a stage running and follows taps through the closing
 * animation and the delayed start of the chosen stage.
 */
#include "game/screens/ui_cleanlist.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/ui_home.hpp"
#include "tests/game/screens/popup_world.hpp"

namespace {

using screens_test::PopupWorld;

// What the six buttons of the template show: off, locked or playable.
enum class Shown { Off, Locked, Playable };

// Reads the row in button order. A button with contradictory parts is reported and left out, so
// the result also becomes too short to match. Empty entries are dereferenced here, so a list with
// one must not be passed through this function.
std::vector<Shown> ShownButtons() {
    std::vector<Shown> shown;
    for (const auto& entry : UICleanlist::Instance()->listBtnClean) {
        const btnClean& button = *entry;
        if (!button.gameObject().activeSelf())
            shown.push_back(Shown::Off);
        else if (button.btnPlay->gameObject().activeSelf() && !button.objLock->activeSelf())
            shown.push_back(Shown::Playable);
        else if (!button.btnPlay->gameObject().activeSelf() && button.objLock->activeSelf())
            shown.push_back(Shown::Locked);
        else
            ADD_FAILURE() << "a button shows both or neither of its play part and lock";
    }
    return shown;
}

constexpr Shown O = Shown::Off;
constexpr Shown L = Shown::Locked;
constexpr Shown P = Shown::Playable;

// Vehicles 0 and 1 are behind the furthest unlocked vehicle 2, of which stage 1
// is the furthest reached; vehicle 3 is ahead of it.
class StageList : public PopupWorld {
protected:
    StageList() : PopupWorld({3, 3, 4, 4, 3, 8}) {
        store.SetInt("LevelUnlock", 2);
        store.SetInt("StageUnlock_2", 1);
        // Stages 0 and 1 share a name and stage 2 has another, so the list shows buttons 0 and 2
        // and switches button 1 off.
        auto& named = levels->listLevelCar[4].listCarStage;
        named[0].nameStage = "A";
        named[1].nameStage = "A";
        named[2].nameStage = "B";
    }

    std::vector<Shown> ListOf(int vehicle) {
        // The popup fills its buttons from levelCurrent when it opens, so the vehicle has to be
        // set first.
        levels->levelCurrent = vehicle;
        Opened<UICleanlist>();
        std::vector<Shown> shown = ShownButtons();
        UICleanlist::Hide();
        // Closing is animated and takes about 0.3 s. Waiting it out lets the next call open the
        // list afresh.
        Run(0.4);
        return shown;
    }
};

TEST_F(StageList, ShowsTheStagesProgressHasReachedAndLocksTheOthers) {
    struct Case {
        const char* name;
        int vehicle;
        std::vector<Shown> shown;
    };
    // Vehicle 2 is the mixed case: with stage 1 stored, stages 0 and 1 are playable, 2 and 3 are
    // locked, and the two buttons beyond its four stages are off.
    for (const Case& c : {
             Case{"before the furthest vehicle", 1, {P, P, P, O, O, O}},
             Case{"the furthest vehicle", 2, {P, P, L, L, O, O}},
             Case{"ahead of the furthest vehicle", 3, {L, L, L, L, O, O}},
             Case{"a run of one name shows its first stage", 4, {L, O, L, O, O, O}},
             Case{"more stages than buttons", 5, {L, L, L, L, L, L}},
         }) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_EQ(ListOf(c.vehicle), c.shown);
        // Compared with a condition instead of just expected, so the warning must also be absent
        // for the vehicles whose stages fit.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "vehicle 5 has 8 stages and the list 6 buttons"),
                  c.vehicle == 5);
    }
}

TEST_F(StageList, TheButtonsTellTheirStageAndShowItsNameAndIcon) {
    levels->listLevelCar[2].listCarStage[1].iconStage = engine::Sprite::Create("wheels", {0, 0, 64, 64});
    levels->listLevelCar[2].listCarStage[1].nameStage = "Wheels";
    levels->levelCurrent = 2;
    UICleanlist& list = Opened<UICleanlist>();
    EXPECT_EQ(list.levelCurrent, 2);
    EXPECT_EQ(list.stageUnlock, 1);
    const btnClean& second = *list.listBtnClean[1];
    EXPECT_EQ(second.carId, 2);
    EXPECT_EQ(second.stageId, 1);
    EXPECT_EQ(second.nameStage->text(), "Wheels");
    EXPECT_EQ(second.iconStage->sprite().name(), "wheels");
}

// The keys are read as the rule says whatever they hold; nothing indexes by them.
TEST_F(StageList, OddStoredProgressFollowsTheRuleAsWritten) {
    struct Case {
        const char* name;
        int levelUnlock;
        int stageUnlock;
        std::vector<Shown> vehicle0;
    };
    // The vehicle is compared before the stage. With a furthest vehicle of -1, vehicle 0 counts as
    // ahead and stays locked although stage 2 is stored; with 1000000 it counts as passed and is
    // fully playable although stage 0 is stored.
    for (const Case& c : {
             Case{"nothing played", 0, 0, {P, L, L, O, O, O}},
             Case{"a negative furthest stage", 0, -5, {L, L, L, O, O, O}},
             Case{"a furthest stage far past the last", 0, 1000000, {P, P, P, O, O, O}},
             Case{"a negative furthest vehicle", -1, 2, {L, L, L, O, O, O}},
             Case{"a furthest vehicle far past the table", 1000000, 0, {P, P, P, O, O, O}},
         }) {
        SCOPED_TRACE(c.name);
        store.SetInt("LevelUnlock", c.levelUnlock);
        store.SetInt("StageUnlock_0", c.stageUnlock);
        EXPECT_EQ(ListOf(0), c.vehicle0);
    }
}

TEST_F(StageList, AVehicleOutsideTheTableListsNothing) {
    // The table holds vehicles 0 to 5, so 6 is the first index past its end and -1 the last one
    // before its start.
    for (int vehicle : {-1, 6, 40}) {
        SCOPED_TRACE(vehicle);
        log.Clear();
        EXPECT_EQ(ListOf(vehicle), (std::vector<Shown>{O, O, O, O, O, O}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is not in the table"));
    }
}

TEST_F(StageList, EmptyEntriesAndMissingPartsAreSkipped) {
    levels->levelCurrent = 1;
    // The list is opened once so that its buttons exist, then closed so that the next Show fills
    // them again with the parts missing.
    UICleanlist& list = Opened<UICleanlist>();
    UICleanlist::Hide();
    Run(0.4);
    list.listBtnClean[0] = nullptr;
    btnClean& bare = *list.listBtnClean[1];
    bare.btnPlay = nullptr;
    bare.objLock = nullptr;
    bare.nameStage = nullptr;
    bare.iconStage = nullptr;
    UICleanlist::Show();
    EXPECT_TRUE(bare.gameObject().activeSelf());
    // The empty entry before it does not shift the numbering: a button's stage follows from its
    // position in the list.
    EXPECT_EQ(bare.stageId, 1);
    // Button 2 comes after both damaged entries, so its being filled shows that the loop went on
    // past them.
    EXPECT_TRUE(list.listBtnClean[2]->btnPlay->gameObject().activeSelf());
}

class StageListWithoutLevels : public screens_test::ScreenWorld {};

TEST_F(StageListWithoutLevels, SwitchesEveryButtonOffWithAWarning) {
    MakeManager();
    Start();
    UICleanlist::Show();
    for (const auto& button : UICleanlist::Instance()->listBtnClean)
        EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no level manager"));
}

// Vehicle 0 has been played to its stage 3; the player is on that stage.
class StageListRoad : public PopupWorld {
protected:
    StageListRoad() : PopupWorld({5, 2}) {
        store.SetInt("StageUnlock_0", 3);
        // A stage of -1 asks for the stored furthest stage, here 3.
        levels->PlaytLevelStage(0, -1);
        Run(0.6);
    }
};

TEST_F(StageListRoad, ChoosingAStageStartsItAtOnceAndClosesTheListAfterItsAnimation) {
    UICleanlist& list = Opened<UICleanlist>();
    // Opening the list has stopped play, so when it is true after the tap, the tap has set it.
    ASSERT_FALSE(levels->isPlay);
    // Drops the feedback recorded so far, so that the counts below belong to the tap alone.
    ClearFeedback();
    TapOn(*list.listBtnClean[1]->btnPlay);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_TRUE(levels->isPlay) << "the stage's start sets play on at once";
    EXPECT_EQ(levels->stageCurrent, 1);
    // Times from the tap: the list is still open at 0.25 s and closed at 0.35 s, and the stage
    // arrives at 0.5 s, so it runs at 0.55 s.
    Run(0.25);
    EXPECT_TRUE(manager->IsOpen(list)) << "still shrinking";
    Run(0.1);
    EXPECT_FALSE(manager->IsOpen(list));
    EXPECT_TRUE(levels->isPlay);
    EXPECT_EQ(Running(), "") << "the new stage comes 0.5 s after the choice";
    Run(0.2);
    EXPECT_EQ(Running(), "v0s1");
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 3) << "replaying does not lower the progress";
    EXPECT_TRUE(manager->IsOpen(*UIGameplay::Instance()));
    EXPECT_TRUE(UIHome::Instance() == nullptr || !manager->IsOpen(*UIHome::Instance()));
}

TEST_F(StageListRoad, ALockedStageHasNothingToTap) {
    UICleanlist& list = Opened<UICleanlist>();
    ClearFeedback();
    TapOn(*list.listBtnClean[4]->objLock->GetComponent<engine::Image>());
    // One second exceeds the half-second start delay, so a stage started by mistake would be
    // running by now.
    Run(1.0);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Running(), "v0s3");
    EXPECT_TRUE(manager->IsOpen(list));
    EXPECT_FALSE(levels->isPlay);
}

TEST_F(StageListRoad, CloseKeepsPlayOffUntilTheListHasShrunkAndReopeningFollowsTheKeys) {
    UICleanlist& list = Opened<UICleanlist>();
    // With stage 3 stored and five stages, buttons 0 to 3 are playable, 4 is locked and the sixth
    // has no stage.
    EXPECT_EQ(ShownButtons(), (std::vector<Shown>{P, P, P, P, L, O}));
    ClearFeedback();
    TapOn(*list.btnClose);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Haptics(), 1);
    Run(0.25);
    EXPECT_FALSE(levels->isPlay);
    Run(0.1);
    EXPECT_TRUE(levels->isPlay);
    EXPECT_FALSE(manager->IsOpen(list));

    store.SetInt("StageUnlock_0", 4);
    // The same popup object is reused, so the row checked next must come from reading the keys
    // again, not from a new object.
    EXPECT_EQ(&Opened<UICleanlist>(), &list);
    EXPECT_EQ(ShownButtons(), (std::vector<Shown>{P, P, P, P, P, O}));
}

}  // namespace
