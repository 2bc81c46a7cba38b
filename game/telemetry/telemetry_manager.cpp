#include "game/telemetry/telemetry_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/app_settings.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/game_manager.hpp"
#include "services/services.hpp"

namespace {

// Kept per scene, so that a scene left over from an earlier launch can never
// hold the registration of the next one.
struct TelemetryRegistration {
    engine::Ref<TelemetryManager> instance;
};

constexpr int kSessionStepMinutes = 5;
constexpr int kLastSessionMinutes = 30;
constexpr int kLastPlayDay = 30;

std::string Decimal(int value) {
    return engine::FormatInteger(value);
}

}  // namespace

TelemetryManager* TelemetryManager::Instance() {
    engine::Scene* current = engine::Scene::Current();
    auto* registration = current ? current->FindModule<TelemetryRegistration>() : nullptr;
    return registration ? registration->instance.get() : nullptr;
}

bool TelemetryManager::IsRegistered() const {
    auto* registration = scene() ? scene()->FindModule<TelemetryRegistration>() : nullptr;
    return registration && registration->instance.get() == this;
}

void TelemetryManager::OnCreated() {
    auto& registration = scene()->Module<TelemetryRegistration>();
    if (!registration.instance)
        registration.instance = this;
    else
        engine::Destroy(gameObject());
    engine::AppSettings::SetTargetFrameRate(kFrameRate);
}

// A copy that is about to go stays silent: its enable step would otherwise
// start the services a second time and pass its own authored settings to the
// advertising manager.
void TelemetryManager::OnEnabled() {
    if (!IsRegistered()) return;
    GetConfigLocal();
    engine::Ref<TelemetryManager> self(this);
    services::Services::EngineAnalytics().StartServices([self](const services::ServicesStartResult& result) {
        if (!self) return;
        if (!result.succeeded) {
            engine::Log::Error("Engine analytics services failed to start: " + result.error);
            return;
        }
        services::Services::EngineAnalytics().StartDataCollection();
    });
}

void TelemetryManager::OnFirstUpdate() {
    if (!IsRegistered()) return;
    engine::Ref<TelemetryManager> self(this);
    services::Services::Analytics().CheckDependencies([self](services::DependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
    RequestNotificationPermissionOnce();
}

// Collection and the fetch go ahead whatever the check says: a service that
// does not work fails the fetch on its own, and that path keeps the cached
// values in force. Only the fatal crash reports wait for a clean check.
void TelemetryManager::OnDependenciesChecked(services::DependencyStatus status) {
    auto& analytics = services::Services::Analytics();
    analytics.SetCollectionEnabled(true);
    FetchDataAsync();
    if (status != services::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all analytics dependencies: " +
                           std::string(services::ToString(status)));
        return;
    }
    analytics.SetReportUncaughtExceptionsAsFatal(true);
}

// Asked once per installation, whatever the player answers.
void TelemetryManager::RequestNotificationPermissionOnce() {
    auto& device = services::Services::Device();
    if (device.HasPermission(kNotificationPermission) || engine::Prefs::HasKey("post_noti")) return;
    engine::Log::Info("Quyền thông báo đã được cấp.");
    engine::Prefs::SetInt("post_noti", 1);
    device.RequestPermission(kNotificationPermission, nullptr);
}

void TelemetryManager::OnUpdate() {
    if (!IsRegistered() || temp > kLastSessionMinutes) return;
    if (engine::Time::timeAsDouble() >= temp * 60.0) {
        LogTime(temp);
        temp += kSessionStepMinutes;
    }
}

void TelemetryManager::LogTime(int time) {
    engine::Log::Info("---> Log Time");
    AdsManager* ads = AdsManager::Instance();
    int countInterAds = ads ? ads->countInterAds : 0;
    LogEvent("Session_Duration_" + Decimal(time) + "m",
             std::vector<MyParam>{{"countInterAds", countInterAds},
                                  {"dayCount", Decimal(GameManager::GetDayCount())}});
}

void TelemetryManager::LogPlayDays() {
    int day = GameManager::GetDayCount();
    engine::Log::Info("::: user_play_day  " + Decimal(day));
    if (engine::Prefs::GetInt("user_play_day", 0) == day) {
        std::string name = "user_play_" + Decimal(day) + "_day_streak";
        LogEvent(name, std::vector<MyParam>{{"dayCount", Decimal(day)}});
        engine::Prefs::SetInt("user_play_day", day + 1);
        engine::Log::Info("LogEvent:: " + name);
    }
    if (engine::Prefs::GetInt("play_day", -1) != day && day <= kLastPlayDay) {
        std::string name = "user_play_" + Decimal(day);
        LogEvent(name, std::vector<MyParam>{{"dayCount", Decimal(day)}});
        engine::Prefs::SetInt("play_day", day);
        engine::Log::Info("LogEvent:: " + name);
    }
}
