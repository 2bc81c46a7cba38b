#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ad_loader.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/stand_in_services.hpp"

namespace ads_test {

inline constexpr double kFrame = 1.0 / 64;

// 2025-03-05 is day 64 of its year.
inline engine::DateTime PinnedNow() {
    return *engine::DateTime::FromLocal(2025, 3, 5, 14, 7, 9, 0, 7 * 60);
}
inline constexpr const char* kTodayClicks = "rewardClick_day64";

template <class T, class Call>
std::vector<T> CallsOf(const std::vector<Call>& calls) {
    std::vector<T> out;
    for (const Call& call : calls)
        if (const T* c = std::get_if<T>(&call)) out.push_back(*c);
    return out;
}

struct WorldOptions {
    bool withTelemetry = true;
    int adsShowAppOpen = 1;
    Rewarded_Video_Setting rewarded{1, 10, 0, 0};
    services::StartScript start = services::StartScript::AtOnce();
    std::string rewardedUnit = "reward-unit";
    std::string interstitialUnit = "inter-unit";
};

// A scene with the advertising manager (its wait overlay and no-video notice
// switched off), the ad-loading object and, when asked, the telemetry manager
// with the given remote values, over the service stand-ins. Nothing has run
// until Start, so scripts set on `services` before it apply from the first frame.
struct AdsWorld {
    explicit AdsWorld(engine::KeyValueStore& store, const WorldOptions& options = {}) : prefs(store) {
        services.ads.SetStartScript(options.start);
        if (options.withTelemetry) {
            auto& object = scene.CreateObject("TelemetryManager");
            object.SetActive(false);
            telemetry = &object.AddComponent<TelemetryManager>();
            telemetry->ads_show_app_open = options.adsShowAppOpen;
            telemetry->ads_Settings_Config.rewarded_video_setting = options.rewarded;
            object.SetActive(true);
        }
        auto& adsObject = scene.CreateObject("AdsManager");
        ads = &adsObject.AddComponent<AdsManager>();
        waitting = &adsObject.CreateChild("Waitting");
        waitting->SetActive(false);
        noAds = &adsObject.CreateChild("NoAds");
        noAds->SetActive(false);
        ads->waitting = waitting;
        ads->noAds = noAds;
        loader = &scene.CreateObject("AdLoader").AddComponent<AdLoader>();
        loader->rewardedVideoId = options.rewardedUnit;
        loader->interstitialId = options.interstitialUnit;
    }

    // The manager's first frame and the frame that answers a prompt SDK start;
    // the calls recorded so far are cleared.
    void Start() {
        Frames(2);
        ClearCalls();
    }

    void Frames(int count) {
        for (; count > 0; --count) scene.Step(kFrame);
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    void ClearCalls() {
        services.ads.ClearCalls();
        services.analytics.ClearCalls();
        services.attribution.ClearCalls();
        services.engineAnalytics.ClearCalls();
        log.Clear();
    }

    // Names of the events that reached the engine analytics, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : CallsOf<services::EngineEventRecorded>(services.engineAnalytics.Calls()))
            names.push_back(e.name);
        return names;
    }
    int CountOf(const std::string& event) const {
        int n = 0;
        for (const auto& name : EventNames()) n += name == event;
        return n;
    }
    // What the app analytics service received for the last event of that name.
    std::optional<services::EventLogged> AnalyticsEvent(const std::string& name) const {
        std::optional<services::EventLogged> found;
        for (const auto& e : CallsOf<services::EventLogged>(services.analytics.Calls()))
            if (e.name == name) found = e;
        return found;
    }
    int ShowsOf(services::AdFormat format) const {
        int n = 0;
        for (const auto& s : CallsOf<services::ShowRequested>(services.ads.Calls())) n += s.format == format;
        return n;
    }
    std::vector<services::LoadRequested> Loads() const {
        return CallsOf<services::LoadRequested>(services.ads.Calls());
    }

    engine::ScopedPrefs prefs;
    engine::Scene scene;
    services::StandInServices services{scene};
    engine::LogCapture log;
    TelemetryManager* telemetry = nullptr;
    AdsManager* ads = nullptr;
    engine::GameObject* waitting = nullptr;
    engine::GameObject* noAds = nullptr;
    AdLoader* loader = nullptr;
};

// Holds the wall clock at PinnedNow() for a test, then hands it back to the system.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::Set(PinnedNow().ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(PinnedNow().OffsetMinutes());
    }
    void TearDown() override {
        world.reset();
        engine::WallClock::UseSystem();
    }

    AdsWorld& Build(const WorldOptions& options = {}) {
        world.reset();
        world = std::make_unique<AdsWorld>(store, options);
        return *world;
    }

    engine::MemoryKeyValueStore store;
    std::unique_ptr<AdsWorld> world;
};

}  // namespace ads_test
