/*
 * Sends one event at a time through the telemetry manager and compares what three services
 * receive. The analytics service gets text and doubles but no integers, the attribution service
 * gets every value as text, and the engine's service gets the values with their types kept.
 * FanOutCases() holds the inputs with the three expected results, and one test runs them all on a
 * single launch.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/game/telemetry/telemetry_fixture.hpp"

namespace {

using services::AnalyticsParameter;
using services::AttributionEventSent;
using services::EngineEventRecorded;
using services::EngineParameters;
using services::EventLogged;
using services::TextMap;
using telemetry_test::CallsOf;
using telemetry_test::Launch;

struct FanOutCase {
    const char* label;
    // Optional on purpose: no list at all stops the event for all three services, while an empty
    // list still sends it without parameters.
    TelemetryManager::MyParams params;
    // What each service receives; all three are empty when nothing may be sent.
    std::vector<AnalyticsParameter> analytics;
    // Numbers arrive here in their shortest form: 2.0 becomes "2" and 0.0025 stays "0.0025".
    TextMap attribution;
    EngineParameters engine;
    bool sent = true;
};

// Duplicates are dropped before the kinds are sorted out. In the row with a = 1 and later a = "y",
// the integer wins the name, so analytics receives no "a" at all, not even the text it could have
// taken.
std::vector<FanOutCase> FanOutCases() {
    using P = std::vector<MyParam>;
    return {
        {"no parameter list", std::nullopt, {}, {}, {}, false},
        {"an empty list", P{}, {}, {}, {}},
        {"text", P{{"currency", "USD"}}, {{"currency", "USD"}}, {{"currency", "USD"}}, {{"currency", "USD"}}},
        {"an integer reaches the analytics service not at all",
         P{{"dayCount", 3}},
         {},
         {{"dayCount", "3"}},
         {{"dayCount", 3}}},
        {"a negative integer", P{{"n", -12}}, {}, {{"n", "-12"}}, {{"n", -12}}},
        {"a double", P{{"value", 0.0025}}, {{"value", 0.0025}}, {{"value", "0.0025"}}, {{"value", 0.0025}}},
        {"a whole double", P{{"value", 2.0}}, {{"value", 2.0}}, {{"value", "2"}}, {{"value", 2.0}}},
        {"duplicates: the first of each name, in the order names first occur",
         P{{"a", 1}, {"b", "x"}, {"a", "y"}, {"c", 2.5}, {"b", 7}},
         {{"b", "x"}, {"c", 2.5}},
         {{"a", "1"}, {"b", "x"}, {"c", "2.5"}},
         {{"a", 1}, {"b", "x"}, {"c", 2.5}}},
        {"a duplicate of an integer is dropped, not sent in its place",
         P{{"dayCount", 1}, {"dayCount", "1"}},
         {},
         {{"dayCount", "1"}},
         {{"dayCount", 1}}},
    };
}

class LogEventFanOut : public telemetry_test::TelemetryTest {};

TEST_F(LogEventFanOut, EachServiceReceivesTheParameterKindsItTakes) {
    Launch launch(store);
    launch.Start();
    launch.StartUp();
    for (const FanOutCase& c : FanOutCases()) {
        SCOPED_TRACE(c.label);
        // Start-up makes calls of its own, and each case makes more; without this the exact
        // comparisons below would see them too.
        launch.ClearCalls();
        launch.telemetry->LogEvent("evt", c.params);

        auto analytics = CallsOf<EventLogged>(launch.services.analytics.Calls());
        auto attribution = CallsOf<AttributionEventSent>(launch.services.attribution.Calls());
        auto engine = CallsOf<EngineEventRecorded>(launch.services.engineAnalytics.Calls());
        if (!c.sent) {
            EXPECT_TRUE(analytics.empty());
            EXPECT_TRUE(attribution.empty());
            EXPECT_TRUE(engine.empty());
            EXPECT_TRUE(launch.log.Entries().empty());
            continue;
        }
        EXPECT_EQ(analytics, (std::vector<EventLogged>{{"evt", c.analytics}}));
        EXPECT_EQ(attribution, (std::vector<AttributionEventSent>{{"evt", c.attribution}}));
        EXPECT_EQ(engine, (std::vector<EngineEventRecorded>{{"evt", c.engine}}));
    }
}

// The type names are the .NET ones, and they follow the argument the value was built from: a
// literal 5 is an Int32, 0.5 a Double.
TEST(MyParam, NamesTheRunTimeTypeOfItsValue) {
    EXPECT_EQ(MyParam("a", "text").GetValueType(), "System.String");
    EXPECT_EQ(MyParam("a", 5).GetValueType(), "System.Int32");
    EXPECT_EQ(MyParam("a", 0.5).GetValueType(), "System.Double");
    EXPECT_EQ(MyParam("a", 5).GetValue(), MyParam::Value(5));
}

}  // namespace
