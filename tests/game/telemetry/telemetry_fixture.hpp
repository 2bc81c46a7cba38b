#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/stand_in_services.hpp"

namespace telemetry_test {

inline constexpr double kFrame = 1.0 / 64;

// 2025-03-05T14:07:09.1234567+07:00
inline engine::DateTime PinnedNow() {
    return *engine::DateTime::FromLocal(2025, 3, 5, 14, 7, 9, 1234567, 7 * 60);
}

// Holds the wall clock at PinnedNow() for a test, then hands it back to the system.
class TelemetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::Set(PinnedNow().ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(PinnedNow().OffsetMinutes());
    }
    void TearDown() override { engine::WallClock::UseSystem(); }

    engine::MemoryKeyValueStore store;
};

// The calls of one kind that a stand-in received, in order.
template <class T, class Call>
std::vector<T> CallsOf(const std::vector<Call>& calls) {
    std::vector<T> out;
    for (const Call& call : calls)
        if (const T* c = std::get_if<T>(&call)) out.push_back(*c);
    return out;
}

// One launch of the game over a store: a scene with the service stand-ins and,
// when asked, the advertising manager. Scripts are set on `services` before
// Start creates the telemetry manager.
struct Launch {
    explicit Launch(engine::KeyValueStore& store, bool withAdsManager = true) : prefs(store) {
        if (withAdsManager) ads = &scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    }

    // Creates the telemetry manager with the authored values `author` sets; its
    // creation and enable steps run inside this call.
    TelemetryManager& Start(const std::function<void(TelemetryManager&)>& author = {}) {
        auto& object = scene.CreateObject("TelemetryManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<TelemetryManager>();
        if (author) author(manager);
        object.SetActive(true);
        if (!telemetry) telemetry = &manager;
        return manager;
    }

    void Frames(int count) {
        for (; count > 0; --count) scene.Step(kFrame);
    }

    // Enough frames for the dependency check, the fetch and the activation to answer.
    void StartUp() { Frames(8); }

    std::vector<std::string> AttributionEventNames() const {
        std::vector<std::string> names;
        for (const auto& e : CallsOf<services::AttributionEventSent>(services.attribution.Calls()))
            names.push_back(e.name);
        return names;
    }

    void ClearCalls() {
        services.analytics.ClearCalls();
        services.attribution.ClearCalls();
        services.engineAnalytics.ClearCalls();
        services.remoteConfig.ClearCalls();
        services.device.ClearCalls();
        log.Clear();
    }

    engine::ScopedPrefs prefs;
    engine::Scene scene;
    services::StandInServices services{scene};
    engine::LogCapture log;
    AdsManager* ads = nullptr;
    TelemetryManager* telemetry = nullptr;
};

}  // namespace telemetry_test
