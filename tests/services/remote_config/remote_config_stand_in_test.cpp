#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "services/remote_config/remote_config_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

// Lookups need exactly these spellings; a key that differs from them reads as empty text.
const std::map<std::string, std::string> kRemote = {{"max_time_loadding", "8"}, {"ads_show_app_open", "1"}};

class RemoteFetch : public ::testing::Test {
protected:
    // Steps in quarter seconds and stops at the first time not below `t`; it does nothing if that
    // time has already been reached.
    void RunUntil(double t) {
        while (loop.Now() < t) loop.Advance(0.25);
    }

    testing::TestLoop loop;
    RemoteConfigStandIn config{loop.queue};
};

// Without a `status` the outcome decides it: Completed gives Success, while Faulted and Cancelled
// give Failure. A given `status` overrides that, so a fetch can complete and still count as failed
// or pending.
struct FetchCase {
    std::string name;
    FetchOutcome outcome;
    std::optional<FetchStatus> status;
    FetchStatus expectedStatus;
    std::string loadingTimeAfterActivation;
};

void PrintTo(const FetchCase& c, std::ostream* out) {
    *out << c.name;
}

class FetchOutcomes : public RemoteFetch, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomes, ValuesArriveOnlyWithASuccessfulFetchAndOnlyOnceActivated) {
    const FetchCase& c = GetParam();
    config.SetFetchScript({c.outcome, c.status, 1.0, kRemote});

    std::optional<FetchOutcome> outcome;
    config.Fetch(0.0, [&](FetchOutcome o) { outcome = o; });
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Pending);
    // 0.75 is the last step before the scripted delay of 1.0, so the fetch must still be
    // unanswered here and answered one step later.
    RunUntil(0.75);
    EXPECT_FALSE(outcome);
    RunUntil(1.0);
    ASSERT_EQ(outcome, c.outcome);
    EXPECT_EQ(config.LastFetchStatus(), c.expectedStatus);
    EXPECT_EQ(config.GetString("max_time_loadding"), "") << "in force before activation";

    std::optional<bool> activated;
    config.Activate([&](bool a) { activated = a; });
    EXPECT_FALSE(activated);
    loop.Advance(0.25);
    // Activation reports true only after a successful fetch. CompletedButStillPending has the
    // outcome Completed but the status Pending, so it gives false and the value stays empty.
    EXPECT_EQ(activated, c.expectedStatus == FetchStatus::Success);
    EXPECT_EQ(config.GetString("max_time_loadding"), c.loadingTimeAfterActivation);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FetchOutcomes,
    ::testing::Values(FetchCase{"Completed", FetchOutcome::Completed, std::nullopt, FetchStatus::Success,
                                "8"},
                      FetchCase{"Faulted", FetchOutcome::Faulted, std::nullopt, FetchStatus::Failure, ""},
                      FetchCase{"Cancelled", FetchOutcome::Cancelled, std::nullopt, FetchStatus::Failure, ""},
                      FetchCase{"CompletedButUnsuccessful", FetchOutcome::Completed, FetchStatus::Failure,
                                FetchStatus::Failure, ""},
                      FetchCase{"CompletedButStillPending", FetchOutcome::Completed, FetchStatus::Pending,
                                FetchStatus::Pending, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(RemoteFetch, AKeyTheServiceDoesNotHoldReadsAsEmptyText) {
    // Only the values are set; the script's defaults give a successful fetch that is answered at
    // the next drain.
    config.SetFetchScript({.values = kRemote});
    config.Fetch(0.0, {});
    loop.Advance(0.25);
    config.Activate({});
    loop.Advance(0.25);
    EXPECT_EQ(config.GetString("Ads_Settings"), "");
    EXPECT_EQ(config.GetString("ads_show_app_open"), "1");
}

// The first activation uses up the fetched values, so the second answers false. It must not clear
// what is in force: the key still reads "8".
TEST_F(RemoteFetch, ASecondActivationHasNothingNewToActivate) {
    config.SetFetchScript({.values = kRemote});
    config.Fetch(0.0, {});
    loop.Advance(0.25);
    std::vector<bool> activations;
    config.Activate([&](bool a) { activations.push_back(a); });
    loop.Advance(0.25);
    config.Activate([&](bool a) { activations.push_back(a); });
    loop.Advance(0.25);
    EXPECT_EQ(activations, (std::vector<bool>{true, false}));
    EXPECT_EQ(config.GetString("max_time_loadding"), "8");
}

TEST_F(RemoteFetch, AFailedFetchLeavesTheActivatedValuesInForce) {
    config.SetFetchScript({.values = kRemote});
    config.Fetch(0.0, {});
    loop.Advance(0.25);
    config.Activate({});
    loop.Advance(0.25);
    // The faulted fetch carries the different value "3" on purpose: if its values leaked through,
    // the final read would give "3" instead of "8".
    config.SetFetchScript({.outcome = FetchOutcome::Faulted, .values = {{"max_time_loadding", "3"}}});
    config.Fetch(0.0, {});
    loop.Advance(0.25);
    config.Activate({});
    loop.Advance(0.25);
    EXPECT_EQ(config.GetString("max_time_loadding"), "8");
}

TEST_F(RemoteFetch, RecordsTheCallsWithTheirAnswers) {
    // A fixed time point lets the logged fetch time be compared exactly, which a reading of the
    // real clock would not allow.
    auto fetchTime = RemoteConfigService::Clock::time_point{} + std::chrono::seconds(1'700'000'000);
    config.SetFetchScript({.values = kRemote, .fetchTime = fetchTime});
    config.Fetch(0.0, {});
    loop.Advance(0.25);
    config.LastFetchStatus();
    config.Activate({});
    loop.Advance(0.25);
    config.LastFetchTime();
    config.GetString("max_time_loadding");
    config.GetString("missing");

    // Queries are logged together with the answer they gave, so the missing key appears with empty
    // text. The status reads Success because the query comes after the drain that answered the
    // fetch.
    EXPECT_EQ(config.Calls(), (std::vector<RemoteConfigCall>{
                                  FetchRequested{0.0},
                                  FetchStatusQueried{FetchStatus::Success},
                                  ActivateRequested{},
                                  FetchTimeQueried{fetchTime},
                                  ValueQueried{"max_time_loadding", "8"},
                                  ValueQueried{"missing", ""},
                              }));
    EXPECT_EQ(config.Commands(), (std::vector<RemoteConfigCall>{FetchRequested{0.0}, ActivateRequested{}}));
}

}  // namespace
}  // namespace services
