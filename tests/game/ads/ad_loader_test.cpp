#include <gtest/gtest.h>

#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;
using ads_test::CallsOf;
using services::AdFormat;

struct LoaderCase {
    const char* name;
    AdFormat format;
    // Event name expected when the SDK refuses a load. It is sent with a unit id present too: the
    // refusal test keeps the default ids.
    const char* failureName;
};

const LoaderCase kFormats[] = {
    {"rewarded", AdFormat::Rewarded, "rewardedVideoId is Null"},
    {"interstitial", AdFormat::Interstitial, "interstitialId is Null"},
};

void Load(AdLoader& loader, AdFormat format) {
    if (format == AdFormat::Rewarded)
        loader.LoadRewardedVideo();
    else
        loader.LoadInterstitial();
}

TEST_F(AdsTest, AnEmptyAdUnitIdMakesNoLoadAndSendsNothing) {
    for (const LoaderCase& c : kFormats) {
        SCOPED_TRACE(c.name);
        auto& w = Build({.rewardedUnit = "", .interstitialUnit = ""});
        w.Start();
        Load(*w.loader, c.format);
        EXPECT_TRUE(w.Loads().empty());
        EXPECT_TRUE(w.services.analytics.Calls().empty());
        EXPECT_TRUE(w.services.attribution.Calls().empty());
        EXPECT_TRUE(w.services.engineAnalytics.Calls().empty());
    }
}

TEST_F(AdsTest, ALoadTheSdkRefusesIsReportedWithTheErrorText) {
    for (const LoaderCase& c : kFormats) {
        SCOPED_TRACE(c.name);
        auto& w = Build();
        w.services.ads.SetLoadFailure(c.format, "Error 3: no fill for unit");
        w.Start();
        Load(*w.loader, c.format);
        ASSERT_EQ(w.Loads().size(), 1u);
        auto sent = CallsOf<services::AttributionEventSent>(w.services.attribution.Calls());
        ASSERT_EQ(sent.size(), 1u);
        // The SDK's error text travels unchanged as the single parameter "e", to attribution and
        // to analytics alike.
        EXPECT_EQ(sent[0],
                  (services::AttributionEventSent{c.failureName, {{"e", "Error 3: no fill for unit"}}}));
        ASSERT_TRUE(w.AnalyticsEvent(c.failureName));
        EXPECT_EQ(w.AnalyticsEvent(c.failureName)->parameters,
                  (std::vector<services::AnalyticsParameter>{{"e", "Error 3: no fill for unit"}}));
    }
}

TEST_F(AdsTest, ALoadFailureWithoutATelemetryManagerIsOnlyLogged) {
    auto& w = Build({.withTelemetry = false});
    w.services.ads.SetLoadFailure(AdFormat::Rewarded, "refused");
    w.Start();
    w.loader->LoadRewardedVideo();
    EXPECT_TRUE(w.services.attribution.Calls().empty());
    // With no telemetry manager in the scene the error text survives only in this warning.
    EXPECT_TRUE(w.log.Contains(engine::LogLevel::Warning, "refused"));
}

}  // namespace
