#include <gtest/gtest.h>

#include "services/services.hpp"
#include "services/stand_in_services.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

TEST(ServicesRegistry, WithNothingInstalledEveryServiceIsAnIdleStandIn) {
    // This one is an ASSERT because the checks below mean nothing if a set is still installed.
    ASSERT_EQ(Services::Installed().ads, nullptr);
    EXPECT_FALSE(Services::Ads().IsInitialized());
    Services::Ads().Initialize([] { FAIL() << "the idle stand-in never answers"; });
    Services::Ads().ShowRewardedVideo([](bool) { FAIL(); });
    Services::Analytics().LogEvent("e", {});
    Services::Analytics().CheckDependencies([](DependencyStatus) { FAIL(); });
    Services::RemoteConfig().Fetch(0.0, [](FetchOutcome) { FAIL(); });
    EXPECT_EQ(Services::RemoteConfig().GetString("max_time_loadding"), "");
    Services::Attribution().SendEvent("e", {});
    Services::EngineAnalytics().StartServices([](const ServicesStartResult&) { FAIL(); });
    Services::Device().Vibrate(20, 75, true);
    EXPECT_NE(Services::Device().Reachability(), NetworkReachability::NotReachable);
}

TEST(ServicesRegistry, StandInsAreInstalledForTheirLifetimeAndTheEarlierSetComesBack) {
    testing::TestLoop loop;
    // The idle object's address is taken before anything is installed, so the last check can show
    // that the very same object comes back, not just another idle one.
    AnalyticsService* idleAnalytics = &Services::Analytics();
    {
        StandInServices outer(loop.queue);
        EXPECT_EQ(&Services::Ads(), &outer.ads);
        {
            StandInServices inner(loop.queue);
            EXPECT_EQ(&Services::Ads(), &inner.ads);
            EXPECT_EQ(&Services::Device(), &inner.device);
        }
        EXPECT_EQ(&Services::Ads(), &outer.ads);
        EXPECT_EQ(&Services::Analytics(), &outer.analytics);
        EXPECT_EQ(&Services::RemoteConfig(), &outer.remoteConfig);
        EXPECT_EQ(&Services::Attribution(), &outer.attribution);
        EXPECT_EQ(&Services::EngineAnalytics(), &outer.engineAnalytics);
        EXPECT_EQ(&Services::Device(), &outer.device);
    }
    EXPECT_EQ(Services::Installed().ads, nullptr);
    EXPECT_EQ(&Services::Analytics(), idleAnalytics);
}

TEST(ServicesRegistry, AnEntryLeftEmptyFallsBackToTheIdleStandIn) {
    testing::TestLoop loop;
    AttributionService* idle = &Services::Attribution();
    DeviceStandIn device(loop.queue);
    // Only the device is named here; the other entries stay empty and fall back one by one, not as
    // a set. The scope is declared after the device so that it ends first, and the registry never
    // points to a destroyed device.
    ScopedServices scope(ServiceSet{.device = &device});
    EXPECT_EQ(&Services::Device(), &device);
    EXPECT_EQ(&Services::Attribution(), idle);
}

TEST(ServicesRegistry, GameCallsReachTheInstalledStandIn) {
    testing::TestLoop loop;
    StandInServices standIns(loop.queue);
    bool started = false;
    Services::Ads().Initialize([&] { started = true; });
    loop.Advance(0.25);
    EXPECT_TRUE(started);
    EXPECT_EQ(standIns.ads.Commands(), (std::vector<AdMediationCall>{StartRequested{}}));
}

}  // namespace
}  // namespace services
