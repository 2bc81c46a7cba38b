#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "services/engine_analytics/engine_analytics_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

// `answeredAt` is a time on the loop's clock. The request is made before the first advance, so a
// delay of 1.5 is answered at 1.5, while a delay of 0.0 waits for the next drain, at 0.25.
struct StartCase {
    ServicesStartScript script;
    double answeredAt;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << (c.script.result.succeeded ? "succeeds" : "fails") << " after " << c.script.answerAfterSeconds
         << " s";
}

class EngineServicesStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(EngineServicesStart, AnswersTheScriptedResultInTheDrainItIsDue) {
    testing::TestLoop loop;
    EngineAnalyticsStandIn engineAnalytics(loop.queue);
    engineAnalytics.SetStartScript(GetParam().script);

    std::optional<ServicesStartResult> result;
    double answeredAt = -1.0;
    engineAnalytics.StartServices([&](const ServicesStartResult& r) {
        result = r;
        answeredAt = loop.Now();
    });
    EXPECT_FALSE(result) << "answered inside the call";
    while (loop.Now() < 4.0) loop.Advance(0.25);

    // The whole result is compared, so a failure must carry its message through as well as its
    // flag.
    EXPECT_EQ(result, GetParam().script.result);
    EXPECT_EQ(answeredAt, GetParam().answeredAt);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EngineServicesStart,
                         ::testing::Values(StartCase{{{true, ""}, 0.0}, 0.25},
                                           StartCase{{{false, "no project id"}, 0.0}, 0.25},
                                           StartCase{{{true, ""}, 1.5}, 1.5}));

TEST(EngineAnalyticsRecord, KeepsEachValueAsGiven) {
    testing::TestLoop loop;
    EngineAnalyticsStandIn engineAnalytics(loop.queue);
    engineAnalytics.StartServices({});
    engineAnalytics.StartDataCollection();
    engineAnalytics.RecordEvent("show_app_open", {{"dayCount", 3}});
    engineAnalytics.RecordEvent("paid_ad_impression_video",
                                {{"value", 0.0025}, {"currency", std::string("USD")}});

    EXPECT_EQ(engineAnalytics.Calls(),
              (std::vector<EngineAnalyticsCall>{
                  ServicesStartRequested{},
                  DataCollectionStarted{},
                  EngineEventRecorded{"show_app_open", {{"dayCount", 3}}},
                  EngineEventRecorded{"paid_ad_impression_video",
                                      {{"value", 0.0025}, {"currency", std::string("USD")}}},
              }));
    // Whole numbers and floating-point numbers are separate kinds of value: 3 and 3.0 don't
    // compare equal. Converting counts to double when recording would lose that difference.
    EXPECT_NE((EngineEventRecorded{"e", {{"dayCount", 3}}}), (EngineEventRecorded{"e", {{"dayCount", 3.0}}}));
}

}  // namespace
}  // namespace services
