#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "services/ads/ad_mediation_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

struct StartCase {
    std::string name;
    StartScript script;
    std::vector<double> startTimes;       // each start is made right after the drain at that time
    std::vector<double> completionTimes;  // the drain in which each completion arrives
    double initializedFrom;               // first drain after which the SDK says it started; < 0: never
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class AdMediationStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(AdMediationStart, CompletesInTheDrainItIsDueAndNeverInsideTheStart) {
    const StartCase& c = GetParam();
    testing::TestLoop loop;
    AdMediationStandIn ads(loop.queue);
    ads.SetStartScript(c.script);

    std::vector<double> completions;
    double initializedFrom = -1.0;
    // Multiples of 0.25 are exact in a double, so times can be compared with `==`. A start time
    // off this grid would never match and its start would not be made.
    for (int step = 0; step <= 48; ++step) {
        double t = step * 0.25;
        loop.DrainAt(t);
        if (initializedFrom < 0 && ads.IsInitialized()) initializedFrom = t;
        if (std::find(c.startTimes.begin(), c.startTimes.end(), t) != c.startTimes.end()) {
            std::size_t before = completions.size();
            ads.Initialize([&] { completions.push_back(loop.Now()); });
            EXPECT_EQ(completions.size(), before) << "answered inside the start at " << t;
        }
    }
    EXPECT_EQ(completions, c.completionTimes);
    EXPECT_EQ(initializedFrom, c.initializedFrom);
}

// With After(6.0), starts at 0.0 and 5.0 both complete at 6.0, because the delay runs from the
// first start and the second doesn't move it to 11.0. With After(1.0), a start at 5.0 comes after
// the service has started, so it is answered at 5.25, the next drain.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AdMediationStart,
    ::testing::Values(
        StartCase{"AtOnce", StartScript::AtOnce(), {0.0}, {0.25}, 0.25},
        StartCase{"AfterSeconds", StartScript::After(3.0), {0.0}, {3.0}, 3.0},
        StartCase{
            "AfterSecondsCountsFromTheFirstStart", StartScript::After(6.0), {0.0, 5.0}, {6.0, 6.0}, 6.0},
        StartCase{"OnTheThirdStartAnswersEveryWaitingStart",
                  StartScript::OnStart(3),
                  {0.0, 5.0, 7.0},
                  {7.25, 7.25, 7.25},
                  7.25},
        StartCase{"OnTheThirdStartNotBefore", StartScript::OnStart(3), {0.0, 5.0}, {}, -1.0},
        StartCase{"Never", StartScript::Never(), {0.0, 5.0, 7.0, 9.0, 11.0}, {}, -1.0},
        StartCase{"AStartOnceStartedIsAnsweredAtTheNextDrain",
                  StartScript::After(1.0),
                  {0.0, 5.0},
                  {1.0, 5.25},
                  1.0}),
    [](const auto& info) { return info.param.name; });

// The start must still take effect when there is nothing to call back.
TEST(AdMediationStart, AnEmptyCompletionIsSkipped) {
    testing::TestLoop loop;
    AdMediationStandIn ads(loop.queue);
    ads.Initialize({});
    loop.Advance(0.25);
    EXPECT_TRUE(ads.IsInitialized());
}

}  // namespace
}  // namespace services
