// The second model's part choice on the gameplay screen's shared panel, its
// displays and the finale that offers the choice matching the stored paint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "game/rewards/rewarded_task.hpp"
#include "game/rewards/show_rewarded.hpp"
#include "game/rewards/update_reward.hpp"
#include "game/screens/templates.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "tests/game/rewards/reward_world.hpp"

namespace {

using rewards_test::kFrame;
using rewards_test::Picture;
using services::AdFormat;
using services::ShowResult;

// Counts of a choice's hooks.
struct Raised {
    // The hooks hold a reference to this object, so it has to outlive the choice it counts for.
    int rewarded = 0;
    int skipped = 0;
};

// The reward world with the game's gameplay screen, whose panel has four
// option buttons, driving vehicle 2.
class SecondModelChoiceTest : public rewards_test::RewardWorld {
protected:
    // Puts the screen into the scene before the base class runs its two frames, so the screen
    // takes part in them, and picks the vehicle last. It hides the base Start(); calling
    // RewardWorld::Start() by name gives a world without a gameplay screen.
    void Start() {
        gameplay = ScreenTemplates::Gameplay()->Instantiate(scene).GetComponent<UIGameplay>();
        panel = gameplay->uIReward.get();
        RewardWorld::Start();
        Drive(2);
    }

    // A choice of `icons` options, its object switched on unless asked, with
    // two renderers that show the choice at once.
    Tarsk::ShowRewarded& MakeChoice(SpritesType kind, int icons, Raised& raised, bool active = true,
                                    int sprites = -1) {
        // The running number gives each choice object a name of its own. The object stays off
        // while its lists are filled, and the panel is taken over at the choice's first update,
        // which is why tests step one frame after this call.
        auto& o = scene.CreateObject("choice " + std::to_string(choices++));
        o.SetActive(false);
        auto& choice = o.AddComponent<Tarsk::ShowRewarded>();
        choice._spritesType = kind;
        for (int i = 0; i < icons; ++i)
            choice._rewardExtensions.push_back(Picture("icon" + std::to_string(i)));
        // A negative `sprites` means one variant per icon. Passing 2 with 3 icons leaves option 2
        // with a button but no variant sprite.
        for (int i = 0; i < (sprites < 0 ? icons : sprites); ++i)
            choice._sprites.push_back(Picture("variant" + std::to_string(i)));
        // Both renderers begin with a sprite named "authored", so a test can tell an untouched
        // renderer from one showing a variant.
        for (int r = 0; r < 2; ++r) {
            auto& shown = o.CreateChild("renderer").AddComponent<engine::SpriteRenderer>();
            shown.SetSprite(Picture("authored"));
            choice._spriteRenderers.push_back(&shown);
        }
        choice.onRewarded.AddListener([&raised] { ++raised.rewarded; }).Release();
        choice.onSkip.AddListener([&raised] { ++raised.skipped; }).Release();
        o.SetActive(active);
        return choice;
    }

    engine::Button& Option(std::size_t k) const { return *panel->btnRewards.at(k); }
    // The icon sits on the button's first child, not on the button's own image, so the order of
    // children in the screen template matters here.
    std::string IconOf(std::size_t k) const {
        return Option(k).gameObject().child(0).GetComponent<engine::Image>()->sprite().name();
    }
    bool PanelShown() const { return panel->gameObject().activeSelf(); }
    // The raw stored text for vehicle 2, matching Drive(2) in Start(), and "" while nothing is
    // stored. In the expected texts spritesType is the kind's number (tyres 0, engine 2, bumper 3,
    // paintColor 5) and id is the index of the option.
    std::string Stored() const { return store.GetString("rewards_level_2"); }
    static std::string ShownBy(const Tarsk::ShowRewarded& choice, std::size_t renderer = 0) {
        return choice._spriteRenderers.at(renderer)->sprite().name();
    }

    // Both pointers are null until Start() and are replaced each time it runs, so the panel
    // helpers need this class's Start() first.
    UIGameplay* gameplay = nullptr;
    Tarsk::UIReward* panel = nullptr;
    int choices = 0;
};

TEST_F(SecondModelChoiceTest, ThePanelIsAuthoredOffWithFourOptionButtonsAndASkipButton) {
    Start();
    EXPECT_FALSE(PanelShown());
    ASSERT_EQ(panel->btnRewards.size(), 4u);
    ASSERT_NE(panel->skipBtn.get(), nullptr);
    // IconOf() dereferences this image without a check, so the other tests lean on it being there.
    for (const auto& button : panel->btnRewards)
        EXPECT_NE(button->gameObject().child(0).GetComponent<engine::Image>(), nullptr);
}

// Watched to the end or closed early, the video grants the option it stood before.
TEST_F(SecondModelChoiceTest, AWatchedOrSkippedVideoStoresTheOptionShowsItAndClosesThePanel) {
    for (ShowResult result : {ShowResult::Completed, ShowResult::Skipped}) {
        SCOPED_TRACE(static_cast<int>(result));
        // Both rounds share one fixture. A choice lives in the store and in the level manager's
        // list, so both are emptied, or the first round's option 2 would still be there when the
        // second expects nothing.
        store.DeleteAll();
        levels->carRewards.clear();
        services.ads.SetShowScript(AdFormat::Rewarded, {result, kVideoSeconds});
        // Builds a second gameplay screen in the second round and points `panel` at it.
        Start();
        Raised raised;
        Tarsk::ShowRewarded& choice = MakeChoice(SpritesType::paintColor, 3, raised);
        Frames(1);
        ASSERT_TRUE(PanelShown());
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(IconOf(k), "icon" + std::to_string(k));
        EXPECT_FALSE(Option(3).gameObject().activeSelf()) << "no fourth option";

        // Option 2 rather than 0, so that a stored id left at a default of 0 could not pass for
        // the chosen one.
        Option(2).Click();
        // 32 frames cover the wait before the video, which itself lasts another second, so nothing
        // may be granted yet.
        Run(0.5);
        EXPECT_EQ(Stored(), "") << "nothing before the video has closed";
        // Another 68 frames, making 100 since the tap: the rest of the video and the frames that
        // carry its close report.
        Run(kVideoRoad - 0.5);
        EXPECT_EQ(Stored(), R"([{"spritesType":5,"id":2}])");
        EXPECT_EQ(choice.curReward, 2);
        EXPECT_EQ(ShownBy(choice, 0), "variant2");
        EXPECT_EQ(ShownBy(choice, 1), "variant2");
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(raised.rewarded, 1);
        EXPECT_EQ(RewardedShows(), 1);
        // The choice and the screen go before the next round builds its own, and the cleared call
        // list lets RewardedShows() count from 0, as each round expects exactly 1.
        engine::Destroy(choice.gameObject());
        engine::Destroy(gameplay->gameObject());
        Frames(1);
        services.ads.ClearCalls();
    }
}

TEST_F(SecondModelChoiceTest, WithoutAVideoNothingChangesThePanelStaysOpenAndTheNoticeShows) {
    // Has to be set before the tap; the fixture's constructor made a video available.
    services.ads.SetAvailable(AdFormat::Rewarded, false);
    Start();
    Raised raised;
    Tarsk::ShowRewarded& choice = MakeChoice(SpritesType::paintColor, 3, raised);
    Frames(1);
    Option(1).Click();
    // Runs a full second past the time a grant would take, so a late one would be caught too.
    Run(kVideoRoad + 1.0);
    EXPECT_EQ(Stored(), "");
    // The list in memory is checked beside the store, since a choice could reach one and not the
    // other.
    EXPECT_TRUE(levels->carRewards.empty());
    EXPECT_EQ(ShownBy(choice), "authored");
    EXPECT_TRUE(PanelShown());
    // The fixture switched the notice off, so finding it on means that the tap brought it up.
    EXPECT_TRUE(noAds->activeSelf());
    EXPECT_EQ(raised.rewarded, 0);
}

TEST_F(SecondModelChoiceTest, ChoosingAgainReplacesTheStoredIdOfTheKind) {
    Start();
    Raised raised;
    MakeChoice(SpritesType::paintColor, 3, raised);
    Frames(1);
    Option(1).Click();
    Run(kVideoRoad);
    ASSERT_EQ(Stored(), R"([{"spritesType":5,"id":1}])");
    // The first grant closed the panel, so it is reopened by hand; the choice's listeners are
    // still on its buttons and nothing has to be wired again.
    panel->gameObject().SetActive(true);
    Option(2).Click();
    Run(kVideoRoad);
    EXPECT_EQ(Stored(), R"([{"spritesType":5,"id":2}])");
    // The list keeps one entry per kind: id 2 took the place of id 1 instead of being added behind
    // it.
    EXPECT_EQ(levels->carRewards.size(), 1u);
    EXPECT_EQ(raised.rewarded, 2);
}

TEST_F(SecondModelChoiceTest, SkippingHidesThePanelRaisesOnSkipAndStoresNothing) {
    Start();
    Raised raised;
    Tarsk::ShowRewarded& choice = MakeChoice(SpritesType::paintColor, 3, raised);
    Frames(1);
    panel->skipBtn->Click();
    // No frame is stepped between the click and these checks: the skip takes effect inside the
    // click itself.
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(raised.skipped, 1);
    EXPECT_EQ(Stored(), "");

    // A skip after the choice is gone only closes the panel.
    panel->gameObject().SetActive(true);
    engine::Destroy(choice.gameObject());
    Frames(1);
    panel->skipBtn->Click();
    EXPECT_FALSE(PanelShown());
    // Still the 1 from the first skip; the destroyed choice's hook is not raised again.
    EXPECT_EQ(raised.skipped, 1);
}

// The later choice owns the shared panel: its buttons, and only those it uses.
TEST_F(SecondModelChoiceTest, AChoiceWithFewerOptionsSwitchesOffAndUnwiresTheButtonsItDoesNotUse) {
    Start();
    Raised rims, paint;
    // Tyres uses all four buttons, so its fourth option puts a listener on the button that the
    // three-option paint choice must give up.
    MakeChoice(SpritesType::tyres, 4, rims);
    Frames(1);
    Option(3).Click();
    Run(kVideoRoad);
    ASSERT_EQ(Stored(), R"([{"spritesType":0,"id":3}])");

    // The tyres choice still exists here; it loses the panel because the newer one takes it over,
    // not because it was destroyed.
    MakeChoice(SpritesType::paintColor, 3, paint);
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Option(3).gameObject().activeSelf());
    // Hiding the button is not enough: a listener left on it would still belong to the tyres
    // choice.
    EXPECT_EQ(Option(3).onClick.listenerCount(), 0u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(Option(k).gameObject().activeSelf()) << k;
        // Exactly one listener each. A count of 2 would mean that the tyres choice still listens,
        // and a single tap would then act for both.
        EXPECT_EQ(Option(k).onClick.listenerCount(), 1u) << k;
    }
    Option(1).Click();
    Run(kVideoRoad);
    // Kinds are stored side by side: the paint entry is added after the tyres entry, which keeps
    // its id 3.
    EXPECT_EQ(Stored(), R"([{"spritesType":0,"id":3},{"spritesType":5,"id":1}])");
    // Stays at its earlier 1, which shows that the second tap reached the paint choice alone.
    EXPECT_EQ(rims.rewarded, 1);
    EXPECT_EQ(paint.rewarded, 1);
}

TEST_F(SecondModelChoiceTest, MoreIconsThanButtonsWiresTheButtonsThereAreAndSaysSo) {
    Start();
    Raised raised;
    // Five icons meet four buttons, so options 0 to 3 can be tapped and option 4 has no button.
    MakeChoice(SpritesType::bumper, 5, raised);
    Frames(1);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(Option(k).onClick.listenerCount(), 1u) << k;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has 5 options but the panel only 4 buttons"));
    // The last button still grants its own index, 3, so the surplus icon shifts nothing.
    Option(3).Click();
    Run(kVideoRoad);
    EXPECT_EQ(Stored(), R"([{"spritesType":3,"id":3}])");
}

TEST_F(SecondModelChoiceTest, AnOptionWithoutAVariantSpriteIsStoredAndTheRenderersKeepTheirs) {
    Start();
    Raised raised;
    // Three icons but two variant sprites: indices 0 and 1 have a picture to show, and option 2
    // has none.
    Tarsk::ShowRewarded& choice = MakeChoice(SpritesType::engine, 3, raised, true, 2);
    Frames(1);
    Option(2).Click();
    Run(kVideoRoad);
    // Storing, closing the panel and raising the hook do not depend on the sprite; the lack of one
    // costs a warning and the change of picture.
    EXPECT_EQ(Stored(), R"([{"spritesType":2,"id":2}])");
    EXPECT_EQ(ShownBy(choice), "authored");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no sprite for option 2"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(raised.rewarded, 1);
}

TEST_F(SecondModelChoiceTest, AVideoClosingAfterItsChoiceIsGoneStoresNothing) {
    Start();
    Raised raised;
    Tarsk::ShowRewarded& choice = MakeChoice(SpritesType::paintColor, 3, raised);
    Frames(1);
    Option(0).Click();
    // Stops after the 0.5 s wait, with the one-second video still to close, so the choice
    // disappears between the tap and the report.
    Run(0.5);
    engine::Destroy(choice.gameObject());
    // A whole kVideoRoad more, well past the close of the video, so its report has arrived when
    // the store is read.
    Run(kVideoRoad);
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "gone when its video closed; option 0 is not stored"));
}

TEST_F(SecondModelChoiceTest, WithoutAGameplayScreenTheChoiceWiresNothing) {
    // Calls the base version by name to leave the gameplay screen out. `panel` stays null, so the
    // helpers that read it cannot be used in this test.
    RewardWorld::Start();
    Raised raised;
    MakeChoice(SpritesType::paintColor, 3, raised);
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no part-choice panel on a gameplay screen"));
}

TEST_F(SecondModelChoiceTest, ActiveWithDelaySwitchesTheChoiceOnAfterRealSecondsAlsoWhileFrozen) {
    Start();
    Raised raised;
    Tarsk::ShowRewarded& choice = MakeChoice(SpritesType::paintColor, 3, raised, false);
    // Scaled time stands still from here on, so a delay counted in it would never end.
    engine::Time::SetTimeScale(0.0f);
    // The operation is called by its name, and the assertion stops the test if the call is not
    // accepted.
    ASSERT_TRUE(choice.CallOperation("ActiveWithDelay", 1.0f));
    // 62 frames are 0.96875 s, just short of the delay; the three that follow make 65 frames, or
    // 1.015625 s, just past it.
    Run(1.0 - 2 * kFrame);
    EXPECT_FALSE(choice.gameObject().activeSelf());
    Run(3 * kFrame);
    EXPECT_TRUE(choice.gameObject().activeSelf());
    // The time scale is global, so it has to be put back or later tests would run frozen.
    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_TRUE(PanelShown()) << "it offers itself at its first update";
}

// --- Displays ------------------------------------------------------------------------

TEST_F(SecondModelChoiceTest, ADisplayShowsTheStoredVariantOfItsKindWhenEnabledAndKeepsItsSpriteOtherwise) {
    struct Case {
        const char* name;
        std::vector<CarReward> stored;
        const char* shown;
        bool warned;
    };
    // Paint is the display's kind, with variants 0 to 2. A list without a paint entry is normal
    // and silent, while a paint id of 9 or -1 is out of range and gets a warning; in both cases
    // the renderer keeps its own sprite.
    const Case cases[] = {
        {"an entry", {{SpritesType::tyres, 0}, {SpritesType::paintColor, 1}}, "variant1", false},
        {"none of its kind", {{SpritesType::tyres, 1}}, "authored", false},
        {"an id past its variants", {{SpritesType::paintColor, 9}}, "authored", true},
        {"a negative id", {{SpritesType::paintColor, -1}}, "authored", true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the list, past AddCarReward(), so that ids no choice could produce
        // can be tried.
        levels->carRewards = c.stored;
        auto& o = scene.CreateObject("display");
        o.SetActive(false);
        o.AddComponent<engine::SpriteRenderer>().SetSprite(Picture("authored"));
        auto& display = o.AddComponent<Tarsk::UpdateReward>();
        display._spritesType = SpritesType::paintColor;
        for (int i = 0; i < 3; ++i) display._sprites.push_back(Picture("variant" + std::to_string(i)));
        // Cleared just before enabling, so a warning from an earlier case cannot count for this
        // one.
        log.Clear();
        // Enabling does the whole job: the sprite is read right after, with no frame in between.
        o.SetActive(true);
        EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->sprite().name(), c.shown);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is not one of its 3 options"), c.warned);
        engine::Destroy(o);
        Frames(1);
    }
}

TEST_F(SecondModelChoiceTest, ADisplaySeesAChoiceOnlyAtItsNextEnable) {
    Start();
    auto& o = scene.CreateObject("display");
    // This object is active from the start, so the display is enabled before its fields are set
    // and while no paint is stored.
    o.AddComponent<engine::SpriteRenderer>().SetSprite(Picture("authored"));
    auto& display = o.AddComponent<Tarsk::UpdateReward>();
    display._spritesType = SpritesType::paintColor;
    for (int i = 0; i < 3; ++i) display._sprites.push_back(Picture("variant" + std::to_string(i)));
    // Changes the list without telling displays that are already on; only switching the object off
    // and on makes this one read it again.
    levels->AddCarReward(SpritesType::paintColor, 2);
    EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->sprite().name(), "authored");
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<engine::SpriteRenderer>()->sprite().name(), "variant2");
}

// --- The finale ---------------------------------------------------------------------

class FinaleTest : public SecondModelChoiceTest {
protected:
    // A finale task with `choices` part choices, each on an object of its own
    // under the task, switched off.
    Tarsk::RewardedTask& MakeFinale(int count) {
        auto& o = scene.CreateObject("finale");
        o.SetActive(false);
        auto& task = o.AddComponent<Tarsk::RewardedTask>();
        // The order of the list carries meaning, as the task picks a choice by its index. The
        // choices get no icons or sprites, because these tests look at nothing but which holder is
        // on.
        for (int i = 0; i < count; ++i) {
            auto& holder = o.CreateChild("reward " + std::to_string(i));
            holder.SetActive(false);
            task.reward.push_back(&holder.AddComponent<Tarsk::ShowRewarded>());
        }
        return task;
    }
    // Reads each holder's own flag, so the result does not depend on whether the task's object is
    // on.
    static std::vector<bool> On(const Tarsk::RewardedTask& task) {
        std::vector<bool> on;
        for (const auto& choice : task.reward) on.push_back(choice->gameObject().activeSelf());
        return on;
    }
};

TEST_F(FinaleTest, TheFinaleOffersTheChoiceThatGoesWithTheStoredPaint) {
    struct Case {
        const char* name;
        std::vector<CarReward> stored;
        std::vector<bool> on;
        bool warned;
    };
    // Index 0 serves the case without a paint, so a paint id selects the choice one further on:
    // paint 1 switches on index 2. Four choices therefore cover three paints, and paint 7 falls
    // back to index 0 with a warning.
    const Case cases[] = {
        {"no paint", {{SpritesType::tyres, 1}}, {true, false, false, false}, false},
        {"paint 1",
         {{SpritesType::tyres, 1}, {SpritesType::paintColor, 1}},
         {false, false, true, false},
         false},
        {"paint 7", {{SpritesType::paintColor, 7}}, {true, false, false, false}, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        levels->carRewards = c.stored;
        log.Clear();
        Tarsk::RewardedTask& task = MakeFinale(4);
        task.StartTask(nullptr);
        // MakeFinale() left the task's object off, so it is StartTask() that switched it on.
        EXPECT_TRUE(task.gameObject().activeSelf());
        EXPECT_EQ(On(task), c.on);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is not one of its 3 options"), c.warned);
        engine::Destroy(task.gameObject());
        Frames(1);
    }
}

TEST_F(FinaleTest, AFinaleWithoutChoicesSaysSoAndStillStarts) {
    Start();
    // An empty list leaves nothing to pick; the task must warn and start all the same.
    Tarsk::RewardedTask& task = MakeFinale(0);
    task.StartTask(nullptr);
    EXPECT_TRUE(task.gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no part choice to offer"));
}

TEST_F(FinaleTest, TheFinaleEffectPlaysItsSoundsAtZeroOneAndAHalfAndTwoRealSecondsAlsoWhileFrozen) {
    Start();
    Tarsk::RewardedTask& task = MakeFinale(1);
    // Switched on by hand, without StartTask(), as the effect is tested on its own.
    task.gameObject().SetActive(true);
    auto& confetti = task.gameObject().CreateChild("confetti");
    confetti.SetActive(false);
    task.confettiParticles = &confetti;
    // The clip's name is what the audio log records, so it serves below to tell which source
    // played.
    auto sound = [&](const char* clip) {
        auto& source = task.gameObject().CreateChild(clip).AddComponent<engine::AudioSource>();
        source.SetClip(engine::AudioClip::Create(clip, 1.0f));
        return &source;
    };
    task.carStart = sound("start");
    task.carIdle = sound("idle");
    task.carHorn = sound("horn");
    engine::Time::SetTimeScale(0.0f);
    // The log's times are compared as distances from this moment, on the unscaled clock, since the
    // scaled one is stopped.
    const double from = engine::Time::unscaledTimeAsDouble();
    ASSERT_TRUE(task.CallOperation("CompletedEffect"));
    // Checked before any frame runs: the confetti comes on within the call.
    EXPECT_TRUE(confetti.activeSelf());
    // Half a second beyond the last expected sound, so an extra or repeated play would raise the
    // count above 3.
    Run(2.5);
    std::vector<std::pair<std::string, double>> plays;
    for (const auto& p : engine::AudioLog::Of(scene).plays()) plays.emplace_back(p.clip, p.realTime - from);
    ASSERT_EQ(plays.size(), 3u);
    const std::pair<const char*, double> expected[] = {{"start", 0.0}, {"idle", 1.5}, {"horn", 2.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plays[i].first, expected[i].first);
        // Sounds can start only on a frame, so each may be off by one frame; the tiny extra term
        // absorbs rounding. The 1.5 s sound is due at frame 96 and the 2 s one at frame 128.
        EXPECT_NEAR(plays[i].second, expected[i].second, kFrame + 1e-9) << expected[i].first;
    }
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
