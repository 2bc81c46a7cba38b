/*
 * Checks how the loading screen ends: when its bar is full, when an app-open ad becomes ready
 * earlier, or when NextUI is called directly. Each way must lead to the home screen exactly once,
 * with an ad in between if progress is stored. Tests prepare the store and the ad service first
 * and then call Build, which starts the scene and with it the loading time.
 */
#include "game/screens/ui_loading.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/time.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/canvas.hpp"
#include "game/screens/ui_home.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::kFrame;
using screens_test::ScreenWorld;
using services::AdFormat;

// The loading screen over the game's templates, with a telemetry manager that
// holds `authoredTime` (none when not given) and two vehicles.
class LoadingWorld : public ScreenWorld {
protected:
    void Build(std::optional<int> authoredTime = 6, int adsShowAppOpen = 1) {
        if (authoredTime) {
            auto& o = scene.CreateObject("TelemetryManager");
            // The component is added to an inactive object so that its values are in place before
            // the object is switched on. Added to an active one, it could start with its defaults.
            o.SetActive(false);
            telemetry = &o.AddComponent<TelemetryManager>();
            telemetry->max_time_loadding = *authoredTime;
            telemetry->ads_show_app_open = adsShowAppOpen;
            o.SetActive(true);
        }
        MakeLevels({1, 1});
        MakeManager();
        Start();
    }

    static bool Loading() { return UILoading::Instance() != nullptr; }
    // Home may not have been created yet, so the instance is tested before it is used.
    static bool HomeOpen() {
        UIHome* home = UIHome::Instance();
        return home && home->gameObject().activeInHierarchy();
    }
    float Fill() const { return UILoading::Instance()->_fillBar->fillAmount(); }

    // Frames until loading has ended (or `limit` seconds); the fill seen in the
    // last frame before, and the game time at the end.
    struct End {
        float lastFill = 0.0f;
        double time = 0.0;
    };
    End RunUntilLoadingEnds(double limit) {
        End end;
        // Loading counts as ended when the screen is gone or when it has moved on to showing an
        // ad, in which case the screen is still there.
        auto going = [] { return UILoading::Instance() && !UILoading::Instance()->isShowAppOpen; };
        for (int frames = static_cast<int>(limit / kFrame); frames > 0 && going(); --frames) {
            // Read before the step, because the step may destroy the screen and with it the bar.
            end.lastFill = Fill();
            scene.Step(kFrame);
        }
        end.time = engine::Time::timeAsDouble();
        return end;
    }

    // Counts requests to show an app-open ad; other calls to the ad service and other formats add
    // nothing.
    int AppOpenShows() const {
        int n = 0;
        for (const auto& call : services.ads.Calls())
            if (const auto* show = std::get_if<services::ShowRequested>(&call))
                n += show->format == AdFormat::AppOpen;
        return n;
    }

    TelemetryManager* telemetry = nullptr;
};

struct TimeCase {
    const char* name;
    std::optional<int> authored;  // none: no telemetry manager in the scene
    const char* cached;           // "max_time_loadding" in the store; none when null
    float seconds;
};

class LoadingTime : public LoadingWorld, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(LoadingTime, TheBarFillsOverTheLoadingTimeAndThenTheHomeScreenOpens) {
    const TimeCase& c = GetParam();
    // Stored before Build, since the screen settles its time when it starts. A cached "10" wins
    // over an authored 6.
    if (c.cached) store.SetString("max_time_loadding", c.cached);
    Build(c.authored);
    UILoading* loading = UILoading::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->_timeLoad, c.seconds);

    Run(c.seconds / 2);
    // An OutQuad ease is at 1 - 0.5 * 0.5 = 0.75 at half time, whereas a linear fill would be at
    // 0.5 and fail.
    EXPECT_NEAR(Fill(), engine::Evaluate(engine::Ease::OutQuad, 0.5), 0.05)
        << "the default ease over the time";
    // Stops three frames before the end, while loading must still be on. The five frames that
    // follow reach two frames past it.
    Run(c.seconds / 2 - 3 * kFrame);
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(HomeOpen());
    Frames(5);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(HomeOpen());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingTime,
                         ::testing::Values(TimeCase{"noTelemetryManager", std::nullopt, nullptr, 6.0f},
                                           TimeCase{"authoredSixNothingCached", 6, nullptr, 6.0f},
                                           TimeCase{"cachedTenOverAuthoredSix", 6, "10", 10.0f},
                                           TimeCase{"authoredThree", 3, nullptr, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingWorld, ALoadingTimeOfZeroEndsLoadingAtTheFillsFirstStep) {
    Build(0);
    Frames(2);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(HomeOpen());
}

TEST_F(LoadingWorld, ANegativeLoadingTimeIsTakenAsZero) {
    Build(-4);
    Frames(2);
    EXPECT_TRUE(HomeOpen());
    EXPECT_TRUE(log.Contains("a loading time of -4 s is taken as 0"));
}

TEST_F(LoadingWorld, AnAppOpenAdReadyBeforeTheBarFillsEndsLoadingThatFrameOnce) {
    services.ads.SetAvailableAfter(AdFormat::AppOpen, 2.0, true);
    Build(6);
    const End end = RunUntilLoadingEnds(6.0);
    // The ad becomes ready at 2 s of 6, where the eased fill is 1 - (2/3) * (2/3), about 0.56,
    // well inside the bounds below.
    EXPECT_NEAR(end.time, 2.0, 3 * kFrame);
    EXPECT_GT(end.lastFill, 0.3f);
    EXPECT_LT(end.lastFill, 0.9f);
    EXPECT_EQ(log.Count("zads AppOpen NextUI  True"), 1);
    // A fresh installation: no ad is offered, so the home screen follows at once.
    EXPECT_EQ(AppOpenShows(), 0);
    Frames(1);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(HomeOpen());

    Run(6.0);
    EXPECT_EQ(log.Count("zads AppOpen NextUI  True"), 1);
    // The six extra seconds pass the moment when the bar would have been full. A second opening of
    // the home screen would show in its sorting order.
    EXPECT_EQ(UIHome::Instance()->GetComponent<engine::Canvas>()->sortingOrder(), 1) << "opened once";
}

TEST_F(LoadingWorld, WithStoredProgressTheHomeScreenWaitsForTheAppOpenAdToClose) {
    // Stored progress is what makes the ad appear; without it the home screen would follow
    // directly.
    store.SetInt("LevelUnlock", 1);
    services.ads.SetAvailableAfter(AdFormat::AppOpen, 2.0, true);
    services.ads.SetShowScript(AdFormat::AppOpen, {services::ShowResult::Completed, 1.0});
    Build(6);
    // Returns as soon as the ad is up, while the loading screen still exists. The ad lasts 1 s, so
    // it is open at 0.5 s and closed at 1.1 s.
    RunUntilLoadingEnds(6.0);
    EXPECT_EQ(AppOpenShows(), 1);
    Run(0.5);
    EXPECT_TRUE(Loading()) << "the ad is up";
    EXPECT_FALSE(HomeOpen());
    Run(0.6);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(HomeOpen());
    // Runs past the bar's six seconds, so a fill that went on behind the ad would ask for a second
    // one.
    Run(5.0);
    EXPECT_EQ(AppOpenShows(), 1);
}

TEST_F(LoadingWorld, NextUIEndsLoadingOnlyOnce) {
    Build(6);
    UILoading* loading = UILoading::Instance();
    loading->NextUI();
    // Called again before a frame has passed, while the screen is still there to receive it.
    loading->NextUI();
    Frames(1);
    EXPECT_FALSE(Loading());
    ASSERT_TRUE(HomeOpen());
    EXPECT_EQ(UIHome::Instance()->GetComponent<engine::Canvas>()->sortingOrder(), 1) << "opened once";
    // The screen is gone, and with it its fill: the full bar ends nothing more.
    Run(7.0);
    EXPECT_EQ(UIHome::Instance()->GetComponent<engine::Canvas>()->sortingOrder(), 1);
}

TEST_F(LoadingWorld, WithoutAnAdvertisingManagerLoadingStillLeadsHome) {
    // Removed at once and before Build, so that loading never finds an advertising manager.
    engine::DestroyImmediate(ads->gameObject());
    // The fixture's pointer would otherwise refer to a destroyed object.
    ads = nullptr;
    Build(1);
    Run(1.0 + 3 * kFrame);
    EXPECT_TRUE(HomeOpen());
}

}  // namespace
