/*
 * Clicks the options of reward panels and checks which part choice ends up in the store, under a
 * key made of the vehicle and the part kind. A free option is stored within the click, while a
 * paid one waits for a rewarded video to close. Tests start the world, make a panel and let a
 * frame pass before clicking, because the panel clears the old choice of its kind when it starts.
 * Count hooks up the counters that show which of the panel's events were raised.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/prefs.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/z_task.hpp"
#include "game/rewards/part_choice.hpp"
#include "tests/game/rewards/reward_world.hpp"

namespace {

using rewards_test::kFrame;
using rewards_test::Panel;
using rewards_test::RewardWorld;
using services::AdFormat;
using services::ShowResult;

class CanvasRewardTest : public RewardWorld {};

TEST_F(CanvasRewardTest, ThreeOptionsShowTheFreeBadgeOnTheFirstOnlyAndTwoOptionsAreBothPaid) {
    struct Case {
        int buttons;
        std::vector<bool> free;
    };
    // Only a panel with three options gives the first one away; with two, each costs a video.
    const Case cases[] = {{3, {true, false, false}}, {2, {false, false}}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        Panel p = MakePanel(SpritesType::bumper, c.buttons);
        Frames(1);
        for (int i = 0; i < c.buttons; ++i) {
            const btnReward& option = *p.options[static_cast<std::size_t>(i)];
            EXPECT_EQ(option.free->activeSelf(), c.free[static_cast<std::size_t>(i)]) << "option " << i;
            EXPECT_EQ(option.ads->activeSelf(), !c.free[static_cast<std::size_t>(i)]) << "option " << i;
            EXPECT_EQ(option.image->sprite().name(), "option" + std::to_string(i));
            // The option's separate image already holds the sprite but starts disabled, while the
            // image on the button itself carries the same sprite.
            EXPECT_FALSE(option.image->enabled());
            EXPECT_EQ(option.GetComponent<engine::Image>()->sprite().name(), "option" + std::to_string(i));
        }
    }
}

TEST_F(CanvasRewardTest, TheFreeOptionIsGrantedAtOnceWithoutAVideo) {
    Start();
    Panel p = MakePanel(SpritesType::tyres, 3);
    Count(p);
    Frames(1);
    p.Option(0).Click();
    // The stored value is the option's index. The fallback of -1 tells a missing key apart from a
    // stored 0.
    EXPECT_EQ(store.GetInt("car_0-tyres", -1), 0);
    EXPECT_TRUE(log.Contains("Reward: 0"));
    EXPECT_EQ(p.rewarded, 1);
    EXPECT_EQ(RewardedShows(), 0);
}

// Every paid option: nothing until the video has closed, watched to the end or not.
TEST_F(CanvasRewardTest, APaidOptionIsGrantedOnlyAfterTheVideoCloses) {
    struct Case {
        int buttons;
        int option;
        ShowResult result;
    };
    // The result of the video makes no difference: completed, skipped and failed to present all
    // end in a grant.
    const Case cases[] = {
        {3, 1, ShowResult::Completed}, {3, 2, ShowResult::Skipped},         {2, 0, ShowResult::Completed},
        {2, 1, ShowResult::Skipped},   {3, 1, ShowResult::FailedToPresent},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " buttons, option " + std::to_string(c.option));
        // The key and the recorded shows of the previous case must go, or the checks for "not yet
        // granted" and for exactly one show would fail.
        store.DeleteAll();
        services.ads.ClearCalls();
        services.ads.SetShowScript(AdFormat::Rewarded, {c.result, kVideoSeconds});
        Panel p = MakePanel(SpritesType::paintColor, c.buttons);
        Count(p);
        Frames(1);
        p.Option(static_cast<std::size_t>(c.option)).Click();
        // Half a second after the click the video has not closed yet, so nothing may be stored.
        Run(0.5);
        EXPECT_FALSE(store.HasKey("car_0-paintColor")) << "granted before the video";
        EXPECT_EQ(p.rewarded, 0);
        // Completes the time since the click to kVideoRoad.
        Run(kVideoRoad - 0.5);
        EXPECT_EQ(RewardedShows(), 1);
        EXPECT_EQ(store.GetInt("car_0-paintColor", -1), c.option);
        EXPECT_EQ(p.rewarded, 1);
        engine::Destroy(p.panel->gameObject());
        Frames(1);
    }
}

TEST_F(CanvasRewardTest, WithoutAVideoNothingIsChosenAndThePanelStaysOpen) {
    services.ads.SetAvailable(AdFormat::Rewarded, false);
    Start();
    Panel p = MakePanel(SpritesType::engine, 3);
    Count(p);
    Frames(1);
    p.Option(1).Click();
    Run(kVideoRoad + 1.0);
    EXPECT_FALSE(store.HasKey("car_0-engine"));
    EXPECT_EQ(p.rewarded, 0);
    // The delayed hook belongs to a choice, so it stays silent as well, although more than the
    // whole video time has passed.
    EXPECT_EQ(p.delayed, 0);
    EXPECT_TRUE(noAds->activeSelf());
    EXPECT_TRUE(p.main->activeSelf());

    // The free option still works afterwards.
    p.Option(0).Click();
    EXPECT_EQ(store.GetInt("car_0-engine", -1), 0);
}

TEST_F(CanvasRewardTest, TheDelayedHookFollowsAChoiceAfterDelayTimeOfGameTime) {
    Start();
    Panel p = MakePanel(SpritesType::tyres, 3, 2.0f);
    Count(p);
    Frames(1);
    p.Option(0).Click();
    // Two frames short of the delay, then three more, which ends one frame past it. The slack
    // keeps the check independent of how frame times add up.
    Run(2.0 - 2 * kFrame);
    EXPECT_EQ(p.delayed, 0);
    Run(3 * kFrame);
    EXPECT_EQ(p.delayed, 1);
}

TEST_F(CanvasRewardTest, ThePanelSwitchedOffBeforeTheDelayDropsTheDelayedHook) {
    Start();
    Panel p = MakePanel(SpritesType::tyres, 3, 1.0f);
    Count(p);
    Frames(1);
    p.Option(0).Click();
    Run(0.5);
    // Switching off cancels the waiting step at 0.5 s of 1.0 s, and switching on again does not
    // bring it back.
    p.panel->gameObject().SetActive(false);
    p.panel->gameObject().SetActive(true);
    Run(1.0);
    EXPECT_EQ(p.delayed, 0);
}

// The rewarded request runs on the advertising manager: a panel hidden while
// the video plays still gets its choice.
TEST_F(CanvasRewardTest, AChoiceArrivesAlsoWhenThePanelWasHiddenDuringTheVideo) {
    Start();
    Panel p = MakePanel(SpritesType::bumper, 3);
    Count(p);
    Frames(1);
    p.Option(2).Click();
    p.panel->CloseReward();
    Run(kVideoRoad);
    EXPECT_FALSE(p.main->activeSelf());
    EXPECT_EQ(store.GetInt("car_0-bumper", -1), 2);
    EXPECT_EQ(p.rewarded, 1);
}

TEST_F(CanvasRewardTest, APanelDestroyedDuringTheVideoTakesItsChoiceWithIt) {
    Start();
    Panel p = MakePanel(SpritesType::bumper, 3);
    Frames(1);
    p.Option(1).Click();
    // Unlike a panel that is only hidden, a destroyed one cannot receive the result, so nothing is
    // stored when the video ends.
    engine::Destroy(p.panel->gameObject());
    Run(kVideoRoad);
    EXPECT_FALSE(store.HasKey("car_0-bumper"));
}

TEST_F(CanvasRewardTest, ChoosingAgainOverwritesTheEarlierChoice) {
    Start();
    Panel p = MakePanel(SpritesType::sideMirrors, 3);
    UpdatedSprites& display = MakeSpriteDisplay(SpritesType::sideMirrors, 3);
    Frames(1);
    p.Option(2).Click();
    Run(kVideoRoad);
    EXPECT_EQ(Shown(display), "variant2");
    // Option 0 is free, so it replaces the paid choice without any waiting, and the display
    // follows in the same call.
    p.Option(0).Click();
    EXPECT_EQ(store.GetInt("car_0-sideMirrors", -1), 0);
    EXPECT_EQ(Shown(display), "variant0");
}

TEST_F(CanvasRewardTest, StartingThePanelClearsTheRunningVehiclesChoiceOfItsKindOnly) {
    // One key matches both vehicle and kind, one differs in vehicle and one in kind. Only the
    // first may disappear.
    store.SetInt("car_1-tyres", 2);
    store.SetInt("car_0-tyres", 1);
    store.SetInt("car_1-bumper", 1);
    Start();
    Drive(1);
    UpdatedSprites& display = MakeSpriteDisplay(SpritesType::tyres, 3);
    // The display has to show the old choice first; its return to "basic" then proves that
    // clearing also refreshes displays.
    ASSERT_EQ(Shown(display), "variant2");
    MakePanel(SpritesType::tyres, 3);
    Frames(1);
    EXPECT_FALSE(store.HasKey("car_1-tyres"));
    EXPECT_EQ(Shown(display), "basic");
    EXPECT_EQ(store.GetInt("car_0-tyres", -1), 1);
    EXPECT_EQ(store.GetInt("car_1-bumper", -1), 1);
}

TEST_F(CanvasRewardTest, TheCloseButtonLoadsTheNextTaskAfterOneAndAHalfSecondsAndRaisesSkip) {
    Start();
    auto& stageObject = scene.CreateObject("Stage");
    // Kept inactive until its task list is complete, so the stage does not start with an empty
    // one.
    stageObject.SetActive(false);
    auto& stage = stageObject.AddComponent<CarStage>();
    for (int i = 0; i < 3; ++i) {
        auto& task = stageObject.CreateChild("task" + std::to_string(i));
        task.SetActive(false);
        stage._tasks.push_back(&task.AddComponent<zTask>());
    }
    stageObject.SetActive(true);
    // Set by hand, since no stage is played through the manager here and the close button looks
    // for the running one.
    levels->tempStage = &stage;
    Panel p = MakePanel(SpritesType::tyres, 3);
    Count(p);
    Frames(2);
    ASSERT_EQ(stage.idStage, 0);

    p.Option(0).Click();  // a choice first: closing afterwards still moves on
    p.close->Click();
    EXPECT_FALSE(p.main->activeSelf());
    EXPECT_EQ(p.skipped, 1);
    // The same margin around the delay as for the delayed hook: still task 0 just before 1.5 s,
    // task 1 just after.
    Run(1.5 - 2 * kFrame);
    EXPECT_EQ(stage.idStage, 0);
    Run(3 * kFrame);
    EXPECT_EQ(stage.idStage, 1);
}

TEST_F(CanvasRewardTest, TheCloseButtonWithoutARunningStageOnlyHidesThePanel) {
    Start();
    Panel p = MakePanel(SpritesType::tyres, 2);
    Count(p);
    Frames(1);
    p.close->Click();
    EXPECT_FALSE(p.main->activeSelf());
    // The skip event does not depend on a stage to move on to.
    EXPECT_EQ(p.skipped, 1);
}

TEST(PartChoiceKey, NamesTheVehicleAndTheKindByItsMemberName) {
    struct Case {
        int level;
        SpritesType kind;
        const char* key;
    };
    // The last case uses a value without a named member, for which the key falls back to the plain
    // number.
    const Case cases[] = {
        {0, SpritesType::tyres, "car_0-tyres"},
        {1, SpritesType::paintColor, "car_1-paintColor"},
        {12, SpritesType::InteriorSeats, "car_12-InteriorSeats"},
        {3, SpritesType::megaReward, "car_3-megaReward"},
        {2, static_cast<SpritesType>(40), "car_2-40"},
    };
    for (const Case& c : cases) EXPECT_EQ(PartChoice::Key(c.level, c.kind), c.key);
}

TEST_F(CanvasRewardTest, EachVehicleKeepsItsOwnChoiceOfAKind) {
    Start();
    Drive(0);
    Panel first = MakePanel(SpritesType::paintColor, 3);
    Frames(1);
    first.Option(0).Click();
    // The vehicle changes before the second panel starts, so that panel clears the choice of
    // vehicle 1 and leaves the one just made for vehicle 0.
    Drive(1);
    Panel second = MakePanel(SpritesType::paintColor, 3);
    Frames(1);
    second.Option(2).Click();
    Run(kVideoRoad);
    EXPECT_EQ(store.GetInt("car_0-paintColor", -1), 0);
    EXPECT_EQ(store.GetInt("car_1-paintColor", -1), 2);
}

}  // namespace
