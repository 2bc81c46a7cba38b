// Two launches over one store. The first, on a fresh store: loading, the
// app-open offer (declined: nothing has been played yet), the home screen; the
// player taps the first vehicle, takes a paid part after a rewarded video and
// plays on into the next vehicle. The second launch fills its bar over the
// loading time fetched during the first, ends loading early on a ready app-open
// ad, shows it, and the home screen starts the player where they left off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/basic_task.hpp"
#include "game/rewards/btn_reward.hpp"
#include "game/rewards/canvas_reward.hpp"
#include "game/rewards/updated_sprites.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using game_test::GameWorld;
using game_test::StageBuilder;
using services::AdFormat;
using services::ShowResult;

// Shared by the vehicle's display and the reward panel, so that an option's index means the same
// tyres in both.
constexpr int kOptions = 3;

// The number in the name is what the test later reads back: option 1 shows as "tyres1".
engine::Sprite Variant(int i) {
    return engine::Sprite::Create("tyres" + std::to_string(i), {0, 0, 64, 64});
}

// Appends the tasks in playing order, inactive while the stage is being built.
void TapTasks(engine::GameObject& root, CarStage& stage, int tasks) {
    for (int i = 0; i < tasks; ++i) {
        auto& task = root.CreateChild("tap" + std::to_string(i));
        task.SetActive(false);
        stage._tasks.push_back(&task.AddComponent<BasicTask>());
    }
}

// The vehicle's tyres, as the outside set-up shows them.
void TyresDisplay(engine::GameObject& outside) {
    // The name matters, because ShownTyres finds the wheel as "Tyres" under "Outside" and reads
    // the renderer on this same object.
    auto& wheel = outside.CreateChild("Tyres");
    wheel.AddComponent<engine::SpriteRenderer>();
    auto& display = wheel.AddComponent<UpdatedSprites>();
    display._spritesType = SpritesType::tyres;
    // Shown as long as the store holds no choice. Its name differs from the variants' names, so
    // the test can tell the two cases apart.
    display._basicSprite = engine::Sprite::Create("tyresBasic", {0, 0, 64, 64});
    for (int i = 0; i < kOptions; ++i) display._sprites.push_back(Variant(i));
}

StageBuilder TapStage(int tasks, bool withTyres = false) {
    return [tasks, withTyres](engine::GameObject& root, CarStage& stage) {
        auto& outside = root.CreateChild("Outside");
        stage.carSetupMain = &outside;
        stage.carSetupInside = &root.CreateChild("Inside");
        if (withTyres) TyresDisplay(outside);
        TapTasks(root, stage, tasks);
    };
}

// A tap task, then a task that holds the tyre choice: the choice hides the
// panel at once and moves on to the next task a second later.
StageBuilder ChoiceStage() {
    // The tap task comes first, so the panel is not up when the stage opens and the test can see
    // the basic tyres before a choice is made.
    return [](engine::GameObject& root, CarStage& stage) {
        auto& outside = root.CreateChild("Outside");
        stage.carSetupMain = &outside;
        stage.carSetupInside = &root.CreateChild("Inside");
        TyresDisplay(outside);
        TapTasks(root, stage, 1);

        auto& task = root.CreateChild("choice");
        task.SetActive(false);
        // This task has no tap of its own wired here. The panel moves the stage on through the
        // delayed event below.
        stage._tasks.push_back(&task.AddComponent<zTask>());
        auto& canvas = task.CreateChild("CanvasReward");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(10);
        auto& panel = canvas.AddComponent<CanvasReward>();
        panel._spritesType = SpritesType::tyres;
        // The gap between the two events below. The first hides the panel as soon as the reward is
        // given, the second loads the next task one second later.
        panel.delayTime = 1.0f;
        panel.onRewarded.AddAuthored(engine::Ref<CanvasReward>(panel), &CanvasReward::CloseReward);
        panel.withoutDelayedRewarded.AddAuthored(engine::Ref<CarStage>(stage), &CarStage::LoadNextTask);
        auto& main = canvas.CreateChild("main");
        main.AddComponent<engine::RectTransform>();
        panel.main = &main;
        for (int i = 0; i < kOptions; ++i) {
            auto& o = main.CreateChild("Option" + std::to_string(i));
            auto& rect = o.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({260, 260});
            // The centres lie at x -320, 0 and 320. With a width of 260 that leaves 60 between
            // neighbours, so a tap on one option cannot land on another.
            rect.SetAnchoredPosition({-320.0f + 320.0f * static_cast<float>(i), -300.0f});
            o.AddComponent<engine::Image>();
            o.AddComponent<engine::Button>();
            auto& option = o.AddComponent<btnReward>();
            // Two markers, one for an option that costs a video and one for a free option. The
            // test reads which of them is active.
            option.ads = &o.CreateChild("Ads");
            option.free = &o.CreateChild("Free");
            option.image = &o.CreateChild("Picture").AddComponent<engine::Image>();
            // Button and sprite are appended in the same turn, which keeps the two lists in step:
            // index 1 is the second button and "tyres1".
            panel.btnRewards.push_back(&option);
            panel.rewardSprites.push_back(Variant(i));
        }
        auto& close = main.CreateChild("BtnClose");
        close.AddComponent<engine::RectTransform>().SetAnchoredPosition({400, 400});
        close.AddComponent<engine::Image>();
        panel.btnClose = &close.AddComponent<engine::Button>();
    };
}

// Built once and used by both launches, so the keys stored by the first, such as car_0-tyres and
// StageUnlock_1, still fit the vehicles of the second.
const std::vector<std::vector<StageBuilder>>& Vehicles() {
    static const std::vector<std::vector<StageBuilder>> vehicles{
        {ChoiceStage(), TapStage(1, true)},
        {TapStage(1), TapStage(1)},
        {TapStage(1)},
    };
    return vehicles;
}

// What the scene authors and what the services answer, in both launches.
GameWorld::Setup Launch(bool appOpenReadyAt3s) {
    // The flag is captured by value because the set-up runs after Launch has returned.
    return [appOpenReadyAt3s](GameWorld& w) {
        w.AddTelemetry([](TelemetryManager& t) {
            // Differs from the 10 that the remote configuration answers, so the loading time shows
            // which source was used: 6 in the first launch, 10 in the second.
            t.max_time_loadding = 6;
            t.ads_show_app_open = 1;
            t.ads_Settings_Config.rewarded_video_setting.CanShowRewardedVideo = 1;
            t.ads_Settings_Config.rewarded_video_setting.RewarededVideoClickTimeLimit = 10;
        });
        w.services.remoteConfig.SetFetchScript(
            {.values = {
                 {"max_time_loadding", "10"}, {"ads_show_app_open", "1"}, {"cooldown_show_app_open", "5"}}});
        w.services.ads.SetAvailable(AdFormat::Rewarded, true);
        // The video lasts two seconds. The test looks once while it is playing and once after it
        // has ended.
        w.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Completed, 2.0});
        if (appOpenReadyAt3s) {
            // Ready at 3 s, well inside the 10 s bar, so an end of loading at that moment can only
            // come from the ad.
            w.services.ads.SetAvailableAfter(AdFormat::AppOpen, 3.0, true);
            w.services.ads.SetShowScript(AdFormat::AppOpen, {ShowResult::Completed, 1.0});
        }
    };
}

// Also false when there is no home screen at all, so it can be asked during loading.
bool HomeOpen() {
    UIHome* home = UIHome::Instance();
    return home && home->gameObject().activeInHierarchy();
}

// Counts the requests to show an app-open ad from the recorded calls. The rewarded video is
// recorded there too and adds 0.
int AppOpenShows(const GameWorld& w) {
    int n = 0;
    for (const auto& call : w.services.ads.Calls())
        if (const auto* show = std::get_if<services::ShowRequested>(&call))
            n += show->format == AdFormat::AppOpen;
    return n;
}

// The name of the sprite now on the wheel, or an empty string when no stage is up or the stage has
// no tyres. Every stage builder here creates "Outside", which the lookup relies on.
std::string ShownTyres(const GameWorld& w) {
    CarStage* stage = w.manager->tempStage.get();
    engine::GameObject* tyres =
        stage ? stage->gameObject().FindChild("Outside")->FindChild("Tyres") : nullptr;
    return tyres ? tyres->GetComponent<engine::SpriteRenderer>()->sprite().name() : "";
}

TEST(StartUp, AFreshLaunchLeadsHomeAPaidPartIsChosenAndTheNextLaunchGoesOnFromThere) {
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    {
        // Owned inside this block, so the first world is gone at the closing brace before the
        // second is built. The store outside the block is what carries over.
        auto w = std::make_unique<GameWorld>(store, Vehicles(), Launch(false));
        ASSERT_NE(UILoading::Instance(), nullptr);
        EXPECT_FLOAT_EQ(UILoading::Instance()->_timeLoad, 6.0f) << "nothing cached: the authored time";

        // The remote configuration answers during loading; its time waits for the next launch.
        w->Run(3.0);
        EXPECT_EQ(store.GetString("max_time_loadding"), "10");
        // Stops three frames short of the authored 6 s, with the loading screen still up. The four
        // frames after it end one frame past that time, so the end is pinned down closely.
        w->Run(3.0 - 3 * GameWorld::kFrame);
        EXPECT_NE(UILoading::Instance(), nullptr);
        w->Run(4 * GameWorld::kFrame);
        EXPECT_EQ(UILoading::Instance(), nullptr);
        ASSERT_TRUE(HomeOpen());
        EXPECT_EQ(AppOpenShows(*w), 0) << "nothing played yet: no app-open ad";

        // The first vehicle, from its item.
        w->Tap(*UIHome::Instance()->itemLevels.at(0));
        // The home screen closes with the tap itself, while the stage needs the wait that follows.
        EXPECT_FALSE(HomeOpen());
        w->Run(0.6);
        ASSERT_EQ(w->Running(), "v0s0");
        EXPECT_EQ(ShownTyres(*w), "tyresBasic");
        w->Tap();
        w->Run(1.0);

        // The tyre choice: the first option free, the others behind a video.
        CarStage& stage = *w->manager->tempStage;
        // The panel belongs to the running stage, so this pointer and the stage reference may be
        // used only until the stage is replaced.
        CanvasReward* panel = stage.gameObject().FindChild("choice")->GetComponentInChildren<CanvasReward>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->main->activeInHierarchy());
        EXPECT_TRUE(panel->btnRewards[0]->free->activeSelf());
        EXPECT_TRUE(panel->btnRewards[1]->ads->activeSelf());
        w->Tap(*panel->btnRewards[1]);
        w->Run(1.0);
        EXPECT_FALSE(store.HasKey("car_0-tyres")) << "the video is still playing";
        // Now 2.6 s after the tap: past the 2 s video but short of the 3 s at which the next task
        // loads. The panel is already hidden and its stage still exists, so both can be checked.
        w->Run(1.6);
        // The stored value is the option's index. The default of -1 keeps a missing key apart from
        // option 0.
        EXPECT_EQ(store.GetInt("car_0-tyres", -1), 1);
        EXPECT_EQ(ShownTyres(*w), "tyres1") << "the vehicle shows the choice at once";
        EXPECT_FALSE(panel->main->activeSelf());

        // A second later the stage moves on; the next stage shows the stored tyres.
        w->Run(1.0 + 0.6);
        ASSERT_EQ(w->Running(), "v0s1");
        EXPECT_EQ(ShownTyres(*w), "tyres1");
        w->Tap();
        w->Run(1.0);
        EXPECT_TRUE(log.Contains("End Car"));
        EXPECT_EQ(store.GetInt("LevelUnlock"), 1);
        // No button is pressed here: after a finished vehicle the game goes on to the next by
        // itself within this time.
        w->Run(5.0);
        ASSERT_EQ(w->Running(), "v1s0");
        w->Tap();
        w->Run(1.0);
        ASSERT_EQ(w->Running(), "v1s1");
        // Leaves the second vehicle at its second stage, which is where the next launch has to
        // start.
        EXPECT_EQ(store.GetInt("StageUnlock_1"), 1);
    }

    // The counts below are then about the second launch alone.
    log.Clear();
    auto w = std::make_unique<GameWorld>(store, Vehicles(), Launch(true));
    ASSERT_NE(UILoading::Instance(), nullptr);
    EXPECT_FLOAT_EQ(UILoading::Instance()->_timeLoad, 10.0f) << "the time cached by the first launch";
    // The ad becomes ready at 3 s, and a few frames more let the loading screen notice it and ask
    // for the show.
    w->Run(3.0 + 3 * GameWorld::kFrame);
    EXPECT_EQ(log.Count("zads AppOpen NextUI  True"), 1) << "a ready ad ends loading early";
    EXPECT_EQ(AppOpenShows(*w), 1);
    EXPECT_FALSE(HomeOpen()) << "the ad is up";
    // The ad runs for one second, and the home screen opens after it has closed.
    w->Run(1.0 + 3 * GameWorld::kFrame);
    ASSERT_TRUE(HomeOpen());
    EXPECT_EQ(UILoading::Instance(), nullptr);
    EXPECT_EQ(w->manager->levelCurrent, 1);

    w->Tap(*UIHome::Instance()->itemLevels.at(1));
    w->Run(0.6);
    EXPECT_EQ(w->Running(), "v1s1") << "the second vehicle's furthest stage";
    EXPECT_EQ(store.GetInt("car_0-tyres", -1), 1);
    // Carries the clock past the 10 s at which the bar would have filled, to show that an early
    // end is not followed by a second one.
    w->Run(10.0);
    EXPECT_EQ(AppOpenShows(*w), 1) << "the full bar later ends nothing";
}

}  // namespace
