#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;
using ads_test::kFrame;
using services::AdFormat;

struct AppOpenCase {
    const char* name;
    bool withTelemetry;
    int remoteSwitch;
    bool available;
    std::optional<int> levelUnlock;   // nullopt: absent
    std::optional<int> stageUnlock0;  // "StageUnlock_0"; nullopt: absent
    bool shown;
};

TEST_F(AdsTest, TheAppOpenAdIsOfferedOnlyWithTheSwitchAnAdAndStoredProgress) {
    const AppOpenCase cases[] = {
        {"fresh installation", true, 1, true, std::nullopt, std::nullopt, false},
        {"first vehicle, stage 2 reached", true, 1, true, 0, 2, true},
        {"second vehicle unlocked", true, 1, true, 1, std::nullopt, true},
        {"first vehicle, no stage finished", true, 1, true, 0, 0, false},
        {"remote switch 0", true, 0, true, 3, 1, false},
        {"remote switch other than 1", true, 7, true, 3, 1, true},
        {"no ad available", true, 1, false, 3, 1, false},
        {"no telemetry manager", false, 1, true, 3, 1, false},
    };
    for (const AppOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        if (c.levelUnlock) store.SetInt("LevelUnlock", *c.levelUnlock);
        if (c.stageUnlock0) store.SetInt("StageUnlock_0", *c.stageUnlock0);
        auto& w = Build({.withTelemetry = c.withTelemetry, .adsShowAppOpen = c.remoteSwitch});
        w.services.ads.SetAvailable(AdFormat::AppOpen, c.available);
        w.services.ads.SetShowScript(AdFormat::AppOpen, {services::ShowResult::Completed, 1.0});
        w.Start();

        int continued = 0;
        bool eventBeforeContinuation = false;
        w.ads->ShowAppOpen([&] {
            ++continued;
            eventBeforeContinuation = w.CountOf("show_app_open") > 0;
        });
        EXPECT_EQ(w.ShowsOf(AdFormat::AppOpen), c.shown ? 1 : 0);
        EXPECT_EQ(continued, c.shown ? 0 : 1);
        EXPECT_EQ(store.GetInt("noAdsFocus", 0), c.shown ? 1 : 0);

        w.Run(1.0 + 2 * kFrame);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(eventBeforeContinuation);
        EXPECT_EQ(w.CountOf("show_app_open"), c.shown ? 1 : 0);
        // Long past the bound on an unanswered show: the continuation ran once only.
        w.Run(AdsManager::kShowAnswerTimeout + 1.0);
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(AdsTest, TheAppOpenEventCarriesTheDayCountAsAnInteger) {
    store.SetInt("LevelUnlock", 1);
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::AppOpen, true);
    w.Start();
    w.ads->ShowAppOpen({});
    w.Frames(2);
    std::vector<services::EngineEventRecorded> shows;
    for (const auto& e : ads_test::CallsOf<services::EngineEventRecorded>(w.services.engineAnalytics.Calls()))
        if (e.name == "show_app_open") shows.push_back(e);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].parameters, (services::EngineParameters{{"dayCount", 0}}));
    // The analytics service takes no integers: the event reaches it without parameters.
    ASSERT_TRUE(w.AnalyticsEvent("show_app_open"));
    EXPECT_TRUE(w.AnalyticsEvent("show_app_open")->parameters.empty());
}

TEST_F(AdsTest, AnAppOpenAdThatFailsToPresentStillContinues) {
    store.SetInt("LevelUnlock", 1);
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::AppOpen, true);
    w.services.ads.SetShowScript(AdFormat::AppOpen, {services::ShowResult::FailedToPresent, 0.0});
    w.Start();
    int continued = 0;
    w.ads->ShowAppOpen([&] { ++continued; });
    w.Frames(2);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(w.CountOf("show_app_open"), 1);
}

// The SDK drops the show without a word: loading must still end, and it does once the
// show has gone unanswered for the bound, counted only while the app has focus (a
// full-screen ad that really plays holds the focus).
TEST_F(AdsTest, AnAppOpenShowTheSdkNeverAnswersContinuesAfterTheBound) {
    store.SetInt("LevelUnlock", 1);
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::AppOpen, true);
    w.services.ads.SetShowScript(AdFormat::AppOpen, {services::ShowResult::Dropped, 0.0});
    w.Start();
    int continued = 0;
    w.ads->ShowAppOpen([&] { ++continued; });

    w.Run(2.0);
    w.scene.SetFocus(false);
    w.Run(60.0);
    EXPECT_EQ(continued, 0);
    w.scene.SetFocus(true);
    w.Run(AdsManager::kShowAnswerTimeout - 2.0 - 4 * kFrame);
    EXPECT_EQ(continued, 0);
    w.Run(8 * kFrame);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(w.CountOf("show_app_open"), 0);
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Warning, "app-open"));
}

struct AppOpenLengthCase {
    double seconds;      // from the show to its close
    bool takesFocus;     // false: a platform that keeps the focus
    double continuedBy;  // seconds after the offer by which loading went on, and not before
};

// An ad that plays holds the focus, so loading goes on when it closes, however
// long it ran; where the focus stays, the bound goes on with loading at 10 s.
// Either way an ad that did show is reported once, when it closes.
TEST_F(AdsTest, AnAppOpenAdIsReportedOnceItClosesWhateverItsLength) {
    const AppOpenLengthCase cases[] = {
        {5.0, true, 5.0},
        {15.0, true, 15.0},
        {30.0, true, 30.0},
        {15.0, false, AdsManager::kShowAnswerTimeout},
    };
    for (const AppOpenLengthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + (c.takesFocus ? "focus taken" : "focus kept"));
        store.SetInt("LevelUnlock", 1);
        auto& w = Build();
        if (!c.takesFocus) w.services.ads.SetFocusTarget({});
        w.services.ads.SetAvailable(AdFormat::AppOpen, true);
        w.services.ads.SetShowScript(AdFormat::AppOpen, {services::ShowResult::Completed, c.seconds});
        w.Start();
        int continued = 0;
        w.ads->ShowAppOpen([&] { ++continued; });
        w.Run(c.continuedBy - 4 * kFrame);
        EXPECT_EQ(continued, 0);
        EXPECT_EQ(w.CountOf("show_app_open"), 0);
        w.Run(8 * kFrame);
        EXPECT_EQ(continued, 1);
        w.Run(c.seconds + 1.0);
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(w.CountOf("show_app_open"), 1);
    }
}

TEST_F(AdsTest, CheckGameShowAdsReadsTheFirstVehiclesStageOnlyWhileNoVehicleIsUnlocked) {
    auto& w = Build();
    store.SetInt("StageUnlock_2", 5);
    store.SetInt("LevelUnlock", 0);
    EXPECT_FALSE(w.ads->CheckGameShowAds());
    store.SetInt("StageUnlock_0", 1);
    EXPECT_TRUE(w.ads->CheckGameShowAds());
    store.SetInt("StageUnlock_0", 0);
    store.SetInt("LevelUnlock", 2);
    EXPECT_TRUE(w.ads->CheckGameShowAds());
}

}  // namespace
