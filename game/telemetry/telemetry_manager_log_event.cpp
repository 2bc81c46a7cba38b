/*
 * Fans one event out to three services, each with its own parameter format. LogEvent first drops
 * repeated names, then fills the three lists in a single pass and sends them under the same event
 * name, so they differ only in the types each service accepts.
 */
#include <algorithm>

#include "engine/core/log.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/services.hpp"

namespace {

// Returns pointers into params, so the result must not outlive that vector. Order is kept: a=1,
// b=2, a=3 yields a=1, b=2.
std::vector<const MyParam*> FirstOfEachName(const std::vector<MyParam>& params) {
    std::vector<const MyParam*> kept;
    for (const MyParam& param : params) {
        bool seen = std::any_of(kept.begin(), kept.end(),
                                [&](const MyParam* earlier) { return earlier->name == param.name; });
        if (!seen) kept.push_back(&param);
    }
    return kept;
}

// Builds the engine value from the type actually held, without a detour through text.
services::EngineValue AsEngineValue(const MyParam::Value& value) {
    return std::visit([](const auto& v) { return services::EngineValue(v); }, value);
}

}  // namespace

void TelemetryManager::LogEvent(const std::string& nameEvent, const MyParams& myParams) const {
    if (!myParams) return;
    std::vector<services::AnalyticsParameter> analytics;
    services::TextMap attribution;
    services::EngineParameters engineValues;
    // An int parameter such as countInterAds therefore appears in two of the lists, while a string
    // or double appears in all three.
    for (const MyParam* param : FirstOfEachName(*myParams)) {
        attribution.emplace_back(param->name, param->GetValueText());
        engineValues.emplace_back(param->name, AsEngineValue(param->value));
        // The analytics service has no integer parameters; integers reach the other two only.
        if (const auto* text = std::get_if<std::string>(&param->value))
            analytics.push_back({param->name, *text});
        else if (const auto* number = std::get_if<double>(&param->value))
            analytics.push_back({param->name, *number});
    }
    services::Services::Analytics().LogEvent(nameEvent, analytics);
    services::Services::Attribution().SendEvent(nameEvent, attribution);
    services::Services::EngineAnalytics().RecordEvent(nameEvent, engineValues);
    engine::Log::Info("Log event: " + nameEvent);
}
