#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "services/analytics/analytics_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

TEST(AnalyticsRecord, KeepsEveryCallInOrderWithItsParameters) {
    testing::TestLoop loop;
    AnalyticsStandIn analytics(loop.queue);
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("paid_ad_impression_video", {{"value", 0.0025}, {"currency", std::string("USD")}});
    analytics.LogEvent("show_app_open", {});
    analytics.SetUserProperty("pr_current_ltv", "0.0025");
    analytics.CheckDependencies({});
    analytics.SetReportUncaughtExceptionsAsFatal(true);

    EXPECT_EQ(
        analytics.Calls(),
        (std::vector<AnalyticsCall>{
            CollectionEnabledSet{true},
            EventLogged{"paid_ad_impression_video", {{"value", 0.0025}, {"currency", std::string("USD")}}},
            EventLogged{"show_app_open", {}},
            UserPropertySet{"pr_current_ltv", "0.0025"},
            DependencyCheckRequested{},
            UncaughtExceptionsFatalSet{true},
        }));
}

// A parameter's type counts in equality: the text "1" and the number 1.0 are different events. The
// text form keeps them apart too, with quotes around the first and a bare 1 for the second.
TEST(AnalyticsRecord, TellsTextFromNumbers) {
    EventLogged asText{"e", {{"value", std::string("1")}}};
    EventLogged asNumber{"e", {{"value", 1.0}}};
    EXPECT_NE(asText, asNumber);
    EXPECT_EQ(Describe(AnalyticsCall(asText)), "LogEvent(\"e\", {\"value\": \"1\"})");
    EXPECT_EQ(Describe(AnalyticsCall(asNumber)), "LogEvent(\"e\", {\"value\": 1})");
}

// The script's delay counts from the request, while `answeredAt` is a time on the loop's clock.
// The request is made at 1.0, so a delay of 2.0 is answered at 3.0 and one of 0.5 at 1.5. A delay
// of 0.0 gives 1.25, since the drain at 1.0 has already run.
struct DependencyCase {
    DependencyCheckScript script;
    double answeredAt;
};

void PrintTo(const DependencyCase& c, std::ostream* out) {
    *out << ToString(c.script.status) << " after " << c.script.answerAfterSeconds << " s";
}

class DependencyCheck : public ::testing::TestWithParam<DependencyCase> {};

TEST_P(DependencyCheck, AnswersTheScriptedStatusInTheDrainItIsDue) {
    testing::TestLoop loop;
    AnalyticsStandIn analytics(loop.queue);
    analytics.SetDependencyCheckScript(GetParam().script);
    // Starting away from zero makes a delay counted from the clock's origin give a different time
    // from one counted from the request.
    loop.DrainAt(1.0);

    std::optional<DependencyStatus> status;
    double answeredAt = -1.0;
    analytics.CheckDependencies([&](DependencyStatus s) {
        status = s;
        answeredAt = loop.Now();
    });
    EXPECT_FALSE(status) << "answered inside the call";
    while (loop.Now() < 6.0) loop.Advance(0.25);

    EXPECT_EQ(status, GetParam().script.status);
    EXPECT_EQ(answeredAt, GetParam().answeredAt);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DependencyCheck,
                         ::testing::Values(DependencyCase{{DependencyStatus::Available, 0.0}, 1.25},
                                           DependencyCase{{DependencyStatus::UnavailableMissing, 2.0}, 3.0},
                                           DependencyCase{{DependencyStatus::UnavailableUpdating, 0.5},
                                                          1.5}));

}  // namespace
}  // namespace services
