#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/ad_mediation_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

// A started SDK, looked at in drains a quarter of a second apart.
class StartedAds : public ::testing::Test {
protected:
    StartedAds() {
        ads.Initialize({});
        loop.DrainAt(0.0);
    }

    void RunUntil(double t) {
        while (loop.Now() < t) loop.Advance(0.25);
    }

    testing::TestLoop loop;
    AdMediationStandIn ads{loop.queue};
};

using Close = std::pair<double, bool>;  // drain time, completed

struct RewardedCase {
    std::string name;
    bool available;
    ShowScript script;
    std::vector<Close> closes;
};

void PrintTo(const RewardedCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardedShow : public StartedAds, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedShow, ReportsTheCloseAsScripted) {
    const RewardedCase& c = GetParam();
    ads.SetAvailable(AdFormat::Rewarded, c.available);
    ads.SetShowScript(AdFormat::Rewarded, c.script);
    RunUntil(1.0);

    std::vector<Close> closes;
    ads.ShowRewardedVideo([&](bool completed) { closes.emplace_back(loop.Now(), completed); });
    EXPECT_TRUE(closes.empty()) << "reported inside the show";
    RunUntil(10.0);

    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(ads.Commands().back(), AdMediationCall(ShowRequested{AdFormat::Rewarded}));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedShow,
    ::testing::Values(RewardedCase{"Completed", true, {ShowResult::Completed, 2.0}, {{3.0, true}}},
                      RewardedCase{"Skipped", true, {ShowResult::Skipped, 1.5}, {{2.5, false}}},
                      RewardedCase{"FailedToPresentIsReportedAsClosed",
                                   true,
                                   {ShowResult::FailedToPresent, 0.0},
                                   {{1.25, false}}},
                      RewardedCase{"Dropped", true, {ShowResult::Dropped, 0.0}, {}},
                      RewardedCase{"NoVideoHeldIsDropped", false, {ShowResult::Completed, 0.0}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartedAds, AnAppOpenAdReportsItsCloseWithoutAFlag) {
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetShowScript(AdFormat::AppOpen, {ShowResult::Skipped, 4.0});
    std::vector<double> closes;
    ads.ShowAppOpenAd([&] { closes.push_back(loop.Now()); });
    RunUntil(3.75);
    EXPECT_TRUE(closes.empty());
    RunUntil(4.0);
    EXPECT_EQ(closes, (std::vector<double>{4.0}));
}

TEST_F(StartedAds, AnAppOpenAdThatFailsToPresentStillReportsItsClose) {
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetShowScript(AdFormat::AppOpen, {ShowResult::FailedToPresent, 0.0});
    int closes = 0;
    ads.ShowAppOpenAd([&] { ++closes; });
    loop.Advance(0.25);
    EXPECT_EQ(closes, 1);
}

TEST_F(StartedAds, ADroppedAppOpenShowNeverReports) {
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetShowScript(AdFormat::AppOpen, {ShowResult::Dropped, 0.0});
    int closes = 0;
    ads.ShowAppOpenAd([&] { ++closes; });
    RunUntil(60.0);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(loop.queue.Empty());
}

TEST(AdMediationAvailability, NothingIsAvailableBeforeTheSdkHasStarted) {
    testing::TestLoop loop;
    AdMediationStandIn ads(loop.queue);
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetAvailable(AdFormat::Rewarded, true);
    ads.SetAvailable(AdFormat::Interstitial, true);
    EXPECT_FALSE(ads.IsAppOpenAdAvailable());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.IsInterstitialLoaded());

    ads.Initialize({});
    loop.Advance(0.25);
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_TRUE(ads.IsInterstitialLoaded());
}

TEST_F(StartedAds, AvailabilityChangesInTheDrainItIsScriptedFor) {
    ads.SetAvailableAfter(AdFormat::Rewarded, 2.0, true);
    ads.SetAvailableAfter(AdFormat::Rewarded, 5.0, false);
    std::vector<std::pair<double, bool>> seen;
    for (int i = 0; i < 24; ++i) {
        loop.Advance(0.25);
        bool now = ads.IsRewardedVideoAvailable();
        if (seen.empty() || seen.back().second != now) seen.emplace_back(loop.Now(), now);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<double, bool>>{{0.25, false}, {2.0, true}, {5.0, false}}));
}

TEST_F(StartedAds, AVideoThatExpiresBeforeTheShowIsDropped) {
    ads.SetAvailable(AdFormat::Rewarded, true);
    ads.SetAvailableAfter(AdFormat::Rewarded, 0.25, false);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    loop.Advance(0.25);
    int closes = 0;
    ads.ShowRewardedVideo([&](bool) { ++closes; });
    RunUntil(5.0);
    EXPECT_EQ(closes, 0);
}

TEST_F(StartedAds, LoadsAreRecordedAndThrowTheScriptedErrorText) {
    ads.LoadRewardedVideo("rewarded-unit");
    ads.SetLoadFailure(AdFormat::Rewarded, "load refused: no fill");
    try {
        ads.LoadRewardedVideo("rewarded-unit");
        FAIL() << "the load went through";
    } catch (const AdLoadError& e) {
        EXPECT_STREQ(e.what(), "load refused: no fill");
    }
    EXPECT_NO_THROW(ads.LoadInterstitial("interstitial-unit"));
    ads.SetLoadFailure(AdFormat::Rewarded, std::nullopt);
    EXPECT_NO_THROW(ads.LoadRewardedVideo(""));

    EXPECT_EQ(ads.Commands(), (std::vector<AdMediationCall>{
                                  StartRequested{},
                                  LoadRequested{AdFormat::Rewarded, "rewarded-unit"},
                                  LoadRequested{AdFormat::Rewarded, "rewarded-unit"},
                                  LoadRequested{AdFormat::Interstitial, "interstitial-unit"},
                                  LoadRequested{AdFormat::Rewarded, ""},
                              }));
}

TEST_F(StartedAds, AnAnswerStillWaitingWhenTheStandInGoesAwayIsDropped) {
    bool closed = false;
    {
        AdMediationStandIn shortLived(loop.queue);
        shortLived.SetStartScript(StartScript::AtOnce());
        shortLived.Initialize([&] { closed = true; });
    }
    RunUntil(1.0);
    EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace services
