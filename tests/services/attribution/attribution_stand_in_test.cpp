#include <gtest/gtest.h>

#include <vector>

#include "services/attribution/attribution_stand_in.hpp"

namespace services {
namespace {

TEST(AttributionRecord, KeepsEventsAndRevenueInOrderWithTheirEntriesAsGiven) {
    AttributionStandIn attribution;
    attribution.SendEvent("show_rewarded", {{"dayCount", "3"}});
    attribution.SendEvent("ad_revenue_sdk",
                          {{"value", "0.0025"}, {"currency", "USD"}, {"ad_format", "reward"}});
    AdRevenueRecord record{"Network Seven", kAttributionMediationNetwork, "USD", 0.0025};
    attribution.LogAdRevenue(record, {{"ad_unit", "source-7"}, {"ad_type", "RewardedVideo"}});
    // A record without a network must stay distinct from one that names it; the empty optional is
    // kept as it is, and the text form prints it as an unquoted null.
    AdRevenueRecord unknownSource{std::nullopt, kAttributionMediationNetwork, "USD", 0.0025};
    attribution.LogAdRevenue(unknownSource, {{"ad_type", "RewardedVideo"}});

    EXPECT_EQ(attribution.Calls(),
              (std::vector<AttributionCall>{
                  AttributionEventSent{"show_rewarded", {{"dayCount", "3"}}},
                  AttributionEventSent{"ad_revenue_sdk",
                                       {{"value", "0.0025"}, {"currency", "USD"}, {"ad_format", "reward"}}},
                  AdRevenueLogged{record, {{"ad_unit", "source-7"}, {"ad_type", "RewardedVideo"}}},
                  AdRevenueLogged{unknownSource, {{"ad_type", "RewardedVideo"}}},
              }));
}

// Entries compare as a sequence, so the same pairs in another order make a different event.
// Storing them in a sorted container would make these two equal and break this.
TEST(AttributionRecord, EntryOrderIsPartOfTheRecord) {
    EXPECT_NE((AttributionEventSent{"e", {{"a", "1"}, {"b", "2"}}}),
              (AttributionEventSent{"e", {{"b", "2"}, {"a", "1"}}}));
}

TEST(AttributionRecord, ReadsAsText) {
    EXPECT_EQ(Describe(AttributionCall(AdRevenueLogged{{std::nullopt, "ad_mediation", "USD", 0.5},
                                                       {{"ad_type", "RewardedVideo"}}})),
              "LogAdRevenue({network null, mediation \"ad_mediation\", 0.5 \"USD\"}, {\"ad_type\": "
              "\"RewardedVideo\"})");
}

}  // namespace
}  // namespace services
