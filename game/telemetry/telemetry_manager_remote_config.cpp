/*
 * Loads the configuration values from two sources through the same checks. GetConfigLocal applies
 * the texts cached in Prefs; FetchDataAsync starts the remote route, which passes through
 * FetchComplete and OnRemoteActivated to SetDataLocal, where each text is cached and then applied.
 * The Apply methods change a field only when its text parses, so a bad or absent value leaves the
 * current one in force. Both routes finish by notifying the advertising manager.
 */
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/serial/json_record.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/services.hpp"

namespace {

// Each key names both the remote value and its cached copy in Prefs, so changing one also loses
// sight of the copy stored under the old name.
constexpr const char* kAdsSettings = "Ads_Settings";
constexpr const char* kShowAppOpen = "ads_show_app_open";
constexpr const char* kLoadingTime = "max_time_loadding";
constexpr const char* kAppOpenCooldown = "cooldown_show_app_open";

// The range from tab to carriage return covers the five control blanks, codes 9 to 13. Comparing
// directly keeps the result independent of the locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Decimal digits with an optional sign, blanks allowed around them; out of the
// int range is not a whole number.
std::optional<int> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return engine::ParseInteger<int>(text);
}

std::string LocalText(services::RemoteConfigService::Clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, engine::kTicksPerSecond>>;
    // Rescales the clock's own unit to whole engine ticks; any finer remainder is cut off.
    auto ticks = std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
    return engine::DateTime(engine::Instant::FromTicks(ticks), engine::WallClock::LocalOffsetMinutes())
        .FormatRoundTrip();
}

}  // namespace

// The whole-number values in the order they are read and applied.
std::array<std::pair<const char*, int*>, 3> TelemetryManager::NumberFields() {
    // The pointers lead into this object, so the loops over this table write the members directly.
    // Another whole number needs an entry here and a larger array size in both declaration and
    // definition.
    return {{{kShowAppOpen, &ads_show_app_open},
             {kLoadingTime, &max_time_loadding},
             {kAppOpenCooldown, &cooldown_show_app_open}}};
}

void TelemetryManager::GetConfigLocal() {
    std::string settings = engine::Prefs::GetString(kAdsSettings);
    // With nothing cached, the call is skipped, which avoids a warning about a missing record on a
    // first launch.
    if (!settings.empty()) ApplyAdsSettings(kAdsSettings, settings);
    // The field's current value serves as the default text, so an uncached key parses back to
    // itself: a cooldown of 5 becomes "5" and then 5 again, with no warning.
    for (auto [key, field] : NumberFields())
        ApplyWholeNumber(key, engine::Prefs::GetString(key, engine::FormatInteger(*field)), *field);
    PassSettingsToAdsManager();
}

void TelemetryManager::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    engine::Ref<TelemetryManager> self(this);
    // The answer may arrive after the component is destroyed, so the callback holds a Ref and
    // checks it.
    services::Services::RemoteConfig().Fetch(0.0, [self](services::FetchOutcome outcome) {
        if (self) self->FetchComplete(outcome);
    });
}

// The outcome only selects the log line; the service's last fetch status decides whether to go on.
// On any status but Success the method returns before activation, and the fields keep what they
// held.
void TelemetryManager::FetchComplete(services::FetchOutcome fetchTask) {
    switch (fetchTask) {
        case services::FetchOutcome::Cancelled:
            engine::Log::Warning("Fetch canceled.");
            break;
        case services::FetchOutcome::Faulted:
            engine::Log::Warning("Fetch encountered an error.");
            break;
        case services::FetchOutcome::Completed:
            engine::Log::Info("Fetch completed successfully!");
            break;
    }
    auto& remote = services::Services::RemoteConfig();
    services::FetchStatus status = remote.LastFetchStatus();
    if (status != services::FetchStatus::Success) {
        engine::Log::Error("Fetch FetchComplete was unsuccessful\nLastFetchStatus: " +
                           std::string(services::ToString(status)));
        return;
    }
    engine::Ref<TelemetryManager> self(this);
    // The bool result is not consulted: the values are read again whichever way the activation
    // reports.
    remote.Activate([self](bool) {
        if (self) self->OnRemoteActivated();
    });
}

void TelemetryManager::OnRemoteActivated() {
    engine::Log::Info("Fetch Remote data loaded and ready for use. Last fetch time " +
                      LocalText(services::Services::RemoteConfig().LastFetchTime()) + ".");
    SetDataLocal();
    LogPlayDays();
    // The stored key doubles as a marker that the user property has been sent, so later launches
    // skip both steps.
    if (!engine::Prefs::HasKey("current_ltv")) {
        engine::Prefs::SetString("current_ltv", "0");
        services::Services::Analytics().SetUserProperty("pr_current_ltv", "0");
    }
}

void TelemetryManager::SetDataLocal() {
    engine::Log::Info("Fetching SetDataLocal");
    ApplyAdsSettings(kAdsSettings, GetStringConfig(kAdsSettings));
    for (auto [key, field] : NumberFields()) ApplyWholeNumber(key, GetStringConfig(key), *field);
    PassSettingsToAdsManager();
}

// Stores the text unchecked, even when it is empty. The checks come when it is applied, now and
// again when GetConfigLocal reads it at a later launch.
std::string TelemetryManager::GetStringConfig(const std::string& key) {
    std::string value = services::Services::RemoteConfig().GetString(key);
    engine::Prefs::SetString(key, value);
    return value;
}

// Parses into a separate optional so that a failed read cannot leave the record half changed. A
// successful read replaces the whole record rather than merging: members the new text omits become
// 0 instead of keeping their earlier values.
void TelemetryManager::ApplyAdsSettings(const std::string& key, const std::string& text) {
    std::optional<Ads_Settings_Config> settings;
    if (!text.empty()) settings = engine::ReadJson<Ads_Settings_Config>(text);
    if (!settings) {
        engine::Log::Warning(key + " holds no advertising settings record; the current settings stay");
        return;
    }
    ads_Settings_Config = *settings;
}

// The field is written only after a full parse: " 8 " sets it to 8, while "8s" logs a warning and
// leaves it as it was.
void TelemetryManager::ApplyWholeNumber(const std::string& key, const std::string& text, int& field) {
    std::optional<int> number = ParseWholeNumber(text);
    if (!number) {
        engine::Log::Warning(key + " holds \"" + text + "\", not a whole number; it stays " +
                             engine::FormatInteger(field));
        return;
    }
    field = *number;
}

// Called after the record and all the number fields have been applied, so the advertising manager
// is notified once per load and not between partial updates. Without a manager instance nothing is
// passed on, and the values simply stay in this component.
void TelemetryManager::PassSettingsToAdsManager() {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetAdsConfig();
}
