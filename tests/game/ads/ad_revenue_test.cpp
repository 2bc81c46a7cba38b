/*
 * Follows ad clicks and paid impressions from the SDK's thread to the stored counters, the running
 * revenue sum and the reporting services. Notifications fired on the SDK thread take effect only
 * after frames have run, while handlers called directly act at once; the tests use both routes.
 * The key-value store belongs to the fixture and outlives each world, so a second Build acts as a
 * later launch. The last two tests check the relay between threads and the per-day key without a
 * scene.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/ads/main_loop_relay.hpp"
#include "game/ads/reward_click_day.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;
using ads_test::CallsOf;
using services::AdFormat;
using services::AdPrecision;
using services::AdSourceInfo;
using services::AdValue;
using services::AnalyticsParameter;

TEST_F(AdsTest, ClicksFromTheSdkThreadAreCountedForTodayOnTheMainLoop) {
    // Stored before Build because the manager takes today's count when it starts; the three clicks
    // below then bring it from 1 to 4.
    store.SetInt(ads_test::kTodayClicks, 1);
    auto& w = Build();
    w.Start();
    for (int i = 0; i < 3; ++i) w.services.ads.FireClickOnSdkThread(AdFormat::Rewarded);
    // The clicks have been fired but no frame has run, so neither the count nor the focus mark may
    // have changed yet.
    EXPECT_EQ(store.GetInt(ads_test::kTodayClicks), 1);
    EXPECT_FALSE(store.HasKey("noAdsFocus"));
    // Two frames are needed: the first delivers the notifications to the manager's listeners, the
    // second runs the work those listeners queued.
    w.Frames(2);
    EXPECT_EQ(w.ads->countRewardClick, 4);
    EXPECT_EQ(store.GetInt(ads_test::kTodayClicks), 4);
    EXPECT_EQ(store.GetInt("noAdsFocus"), 1);
    EXPECT_EQ(w.log.Count("ads OnRewardedVideoClicked"), 3);
}

TEST_F(AdsTest, TheClickCountFollowsTheDayOfEachClick) {
    store.SetInt(ads_test::kTodayClicks, 2);
    auto& w = Build();
    w.Start();
    EXPECT_EQ(w.ads->countRewardClick, 2);
    w.ads->OnRewardedVideoClicked();
    EXPECT_EQ(store.GetInt(ads_test::kTodayClicks), 3);

    // Past midnight a click counts from the new day's key, and yesterday's goes.
    engine::WallClock::Advance(engine::Duration::FromDays(1));
    w.ads->OnRewardedVideoClicked();
    // The new day starts from its own key, so the first click gives 1 rather than 3 + 1 = 4.
    EXPECT_EQ(store.GetInt("rewardClick_day65"), 1);
    EXPECT_EQ(w.ads->countRewardClick, 1);
    EXPECT_FALSE(store.HasKey(ads_test::kTodayClicks));

    // A later launch that day goes on from there.
    auto& next = Build();
    next.Start();
    EXPECT_EQ(next.ads->countRewardClick, 1);
}

// A count kept since last year must not be read when its day of the year comes round.
TEST_F(AdsTest, AtStartEveryOtherDaysClickCountIsDeleted) {
    // Each key holds its own day number, so the count read at start shows which key it came from:
    // 64 can only be today's. Days 63 and 65 are the neighbours, 1 and 366 the ends of the range.
    for (int day : {1, 63, 64, 65, 366}) store.SetInt("rewardClick_day" + std::to_string(day), day);
    // Shares the start of its name with the per-day keys but lacks "_day", so a clean-up that
    // matched too short a prefix would delete it.
    store.SetInt("rewardClicks", 7);
    auto& w = Build();
    w.Start();
    EXPECT_EQ(w.ads->countRewardClick, 64);
    for (int day : {1, 63, 65, 366})
        EXPECT_FALSE(store.HasKey("rewardClick_day" + std::to_string(day))) << day;
    EXPECT_EQ(store.GetInt(ads_test::kTodayClicks), 64);
    EXPECT_EQ(store.GetInt("rewardClicks"), 7) << "only the per-day keys";
}

TEST_F(AdsTest, AnAppOpenClickOnlyMarksTheFocus) {
    auto& w = Build();
    w.Start();
    w.services.ads.FireClickOnSdkThread(AdFormat::AppOpen);
    w.Frames(2);
    EXPECT_EQ(store.GetInt("noAdsFocus"), 1);
    // The click counter belongs to rewarded videos; an app-open click must not raise it or create
    // today's key.
    EXPECT_EQ(w.ads->countRewardClick, 0);
    EXPECT_FALSE(store.HasKey(ads_test::kTodayClicks));
}

// Expected parameters of the paid impression event. The vectors are compared element by element,
// so the order here is part of the check.
std::vector<AnalyticsParameter> PaidParameters(double v, const std::string& unit) {
    return {{"value", v}, {"currency", "USD"}, {"precision", "Precise"}, {"adunitid", unit}};
}

// Rewarded videos and app-open ads earn alike: both are reported as a rewarded video.
TEST_F(AdsTest, RevenueFromTheSdkThreadIsReportedAndAddedOnTheMainLoop) {
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(services::ToString(format));
        // Reset on each pass because the store outlives the world; otherwise the second format
        // would start from 1.2525 and end at 1.255.
        store.SetString("current_ltv", "1.25");
        auto& w = Build();
        w.Start();
        // The amount is in millionths of the currency unit: 2500 / 1,000,000 = 0.0025, the value
        // expected in each report below.
        w.services.ads.FirePaidOnSdkThread(format, AdValue{2500, AdPrecision::Precise},
                                           AdSourceInfo{"unit-7", "NetworkX"});
        EXPECT_FALSE(w.AnalyticsEvent("paid_ad_impression_video"));
        w.Frames(2);

        auto paid = w.AnalyticsEvent("paid_ad_impression_video");
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->parameters, PaidParameters(0.0025, "unit-7"));
        auto revenue = w.AnalyticsEvent("ad_revenue_sdk");
        ASSERT_TRUE(revenue);
        EXPECT_EQ(revenue->parameters,
                  (std::vector<AnalyticsParameter>{{"value", 0.0025},
                                                   {"currency", "USD"},
                                                   {"ad_format", "reward"},
                                                   {"ab_test_name", "NetworkX"},
                                                   {"ab_test_variant", "ab_test_variant"},
                                                   {"level_mode", "level_mode_normal"}}));

        // 1.25 + 0.0025 = 1.2525. The sum in memory, its stored text and the user property must
        // agree.
        EXPECT_DOUBLE_EQ(w.ads->current_ltv, 1.2525);
        EXPECT_EQ(store.GetString("current_ltv"), "1.2525");
        auto properties = CallsOf<services::UserPropertySet>(w.services.analytics.Calls());
        // back() on an empty vector is undefined, so the test has to stop here if no property was
        // set.
        ASSERT_FALSE(properties.empty());
        EXPECT_EQ(properties.back(), (services::UserPropertySet{"pr_current_ltv", "1.2525"}));

        auto logged = CallsOf<services::AdRevenueLogged>(w.services.attribution.Calls());
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].record, (services::AdRevenueRecord{
                                        "NetworkX", services::kAttributionMediationNetwork, "USD", 0.0025}));
        EXPECT_EQ(logged[0].values, (services::TextMap{{"ad_unit", "unit-7"}, {"ad_type", "RewardedVideo"}}));
    }
}

TEST_F(AdsTest, RevenueWithoutAdapterInformationStillCountsAndReachesAttribution) {
    struct Case {
        const char* name;
        std::optional<AdSourceInfo> source;
    };
    // A missing source and a source with nothing filled in must give the same reports, so both
    // share one set of expectations.
    for (const Case& c :
         {Case{"no adapter information", std::nullopt}, Case{"adapter without id or name", AdSourceInfo{}}}) {
        SCOPED_TRACE(c.name);
        // Without this the second pass would add to the first one's sum and store "2" instead of
        // "1".
        store.DeleteAll();
        auto& w = Build();
        w.Start();
        // Calls the handler directly, so the reports can be checked without running frames.
        w.ads->OnRewardedVideoPaid(AdValue{1'000'000, AdPrecision::Estimated}, c.source);

        auto paid = w.AnalyticsEvent("paid_ad_impression_video");
        ASSERT_TRUE(paid);
        EXPECT_EQ(
            paid->parameters,
            (std::vector<AnalyticsParameter>{
                {"value", 1.0}, {"currency", "USD"}, {"precision", "Estimated"}, {"adunitid", "null"}}));
        auto revenue = w.AnalyticsEvent("ad_revenue_sdk");
        ASSERT_TRUE(revenue);
        // Absent source data is treated differently by each report: the paid event carries the
        // text "null" as its unit id, this one leaves out ab_test_name, and attribution gets no
        // network and no ad_unit entry.
        EXPECT_EQ(revenue->parameters,
                  (std::vector<AnalyticsParameter>{{"value", 1.0},
                                                   {"currency", "USD"},
                                                   {"ad_format", "reward"},
                                                   {"ab_test_variant", "ab_test_variant"},
                                                   {"level_mode", "level_mode_normal"}}));
        EXPECT_EQ(store.GetString("current_ltv"), "1");
        auto logged = CallsOf<services::AdRevenueLogged>(w.services.attribution.Calls());
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].record.monetizationNetwork, std::nullopt);
        EXPECT_EQ(logged[0].values, (services::TextMap{{"ad_type", "RewardedVideo"}}));
    }
}

TEST_F(AdsTest, ANegativeRevenueReportIsIgnoredWithAWarning) {
    store.SetString("current_ltv", "0.5");
    auto& w = Build();
    w.Start();
    w.ads->OnRewardedVideoPaid(AdValue{-2500, AdPrecision::Precise}, AdSourceInfo{"unit-7", "NetworkX"});
    // The warning quotes the amount as the SDK gave it, before conversion to currency units.
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Warning, "-2500"));
    EXPECT_FALSE(w.AnalyticsEvent("paid_ad_impression_video"));
    EXPECT_FALSE(w.AnalyticsEvent("ad_revenue_sdk"));
    EXPECT_TRUE(CallsOf<services::AdRevenueLogged>(w.services.attribution.Calls()).empty());
    EXPECT_TRUE(CallsOf<services::UserPropertySet>(w.services.analytics.Calls()).empty());
    EXPECT_DOUBLE_EQ(w.ads->current_ltv, 0.5);
    // A report that is turned away must leave the sum alone both in memory and in the store;
    // adding it would have given 0.4975.
    EXPECT_EQ(store.GetString("current_ltv"), "0.5");
}

TEST_F(AdsTest, NotificationsAfterTheManagerIsGoneReachNothing) {
    auto& w = Build();
    w.Start();
    w.services.ads.FireClickOnSdkThread(AdFormat::Rewarded);
    w.services.ads.FirePaidOnSdkThread(AdFormat::Rewarded, AdValue{2500}, std::nullopt);
    w.Frames(1);  // delivered to the manager's listeners, whose work waits for the next frame
    // Destroys the manager while its listeners' work is still queued. The frames that follow would
    // run that work, so it has to notice that its owner has gone.
    engine::DestroyImmediate(w.ads->gameObject());
    w.Frames(2);
    EXPECT_FALSE(store.HasKey(ads_test::kTodayClicks));
    EXPECT_FALSE(store.HasKey("noAdsFocus"));
    EXPECT_FALSE(w.AnalyticsEvent("paid_ad_impression_video"));
}

TEST(MainLoopRelay, WorkPostedFromAnotherThreadRunsAtTheNextDrainUntilClosed) {
    engine::MainThreadQueue queue;
    MainLoopRelay relay(queue);
    std::atomic<int> ran = 0;
    // The thread works on its own copy of the relay, yet its posts reach the same queue. The join
    // ends all posting before the count is read, so 0 shows that posting itself runs nothing.
    std::thread([relay, &ran] {
        for (int i = 0; i < 100; ++i) relay.Post([&ran] { ++ran; });
    }).join();
    EXPECT_EQ(ran, 0);
    queue.Drain(0.0);
    EXPECT_EQ(ran, 100);

    // Posted before the close but not yet drained: closing must also stop work already waiting,
    // not just refuse later posts such as the one from the thread below. The count therefore stays
    // at 100.
    relay.Post([&ran] { ++ran; });
    relay.Close();
    std::thread([relay, &ran] { relay.Post([&ran] { ++ran; }); }).join();
    queue.Drain(1.0);
    EXPECT_EQ(ran, 100);
    EXPECT_TRUE(queue.Empty());
}

TEST(RewardClickDay, TheKeyCountsTheDayOfTheYearInLocalTime) {
    struct Case {
        int year, month, day, hour, offsetMinutes;
        const char* key;
    };
    // The cases turn on leap years. 1 March is day 31 + 29 + 1 = 61 in 2024 and 2000, but 31 + 28
    // + 1 = 60 in 2100, a century year not divisible by 400.
    for (Case c :
         {Case{2025, 1, 1, 0, 0, "rewardClick_day1"}, Case{2025, 12, 31, 12, 0, "rewardClick_day365"},
          Case{2024, 12, 31, 12, 0, "rewardClick_day366"}, Case{2024, 3, 1, 9, 0, "rewardClick_day61"},
          Case{2100, 3, 1, 9, 0, "rewardClick_day60"}, Case{2000, 3, 1, 9, 0, "rewardClick_day61"}}) {
        auto date = engine::DateTime::FromLocal(c.year, c.month, c.day, c.hour, 0, 0, 0, c.offsetMinutes);
        ASSERT_TRUE(date);
        EXPECT_EQ(RewardClickKey(*date), c.key) << c.year << "-" << c.month << "-" << c.day;
    }
    // One instant, 16:30 UTC on 5 March: still 5 March at -05:00, already 6 March at +09:00.
    engine::WallClock::Set(engine::DateTime::FromLocal(2025, 3, 5, 23, 30, 0, 0, 7 * 60)->ToInstant());
    // 16:30 UTC is 11:30 here, and 5 March is day 31 + 28 + 5 = 64. At +09:00 below it is 01:30 on
    // the next day, hence 65.
    engine::WallClock::SetLocalOffsetMinutes(-5 * 60);
    EXPECT_EQ(TodayRewardClickKey(), "rewardClick_day64");
    engine::WallClock::SetLocalOffsetMinutes(9 * 60);
    EXPECT_EQ(TodayRewardClickKey(), "rewardClick_day65");
    // This test does not use the fixture that restores the clock, so it must do so itself or the
    // set time would leak into later tests.
    engine::WallClock::UseSystem();
}

}  // namespace
