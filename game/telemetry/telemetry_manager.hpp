#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "game/telemetry/ads_settings_config.hpp"
#include "game/telemetry/my_param.hpp"
#include "services/analytics/analytics_service.hpp"
#include "services/remote_config/remote_config_service.hpp"

// The scene's one analytics component: it starts the analytics services, sends
// every event of the game to the analytics, attribution and engine analytics
// services, reports session length and play days, and holds the remote
// configuration values (cached in the key-value store, fetched once per launch).
//
// The first copy created in a scene registers itself; a later copy removes its
// own object and does nothing else meanwhile.
class TelemetryManager : public engine::Component {
public:
    using MyParams = std::optional<std::vector<MyParam>>;

    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr int kFrameRate = 120;

    // Remote values; the scene's authored values until the cache or a fetch replaces them.
    Ads_Settings_Config ads_Settings_Config;
    int ads_show_app_open = 0;
    int cooldown_show_app_open = 5;
    // Seconds of the loading bar, read by the loading screen when it is enabled.
    int max_time_loadding = 6;
    // The next session-length mark, in minutes.
    int temp = 5;
    // Declared for the platform's permission object; nothing uses it.
    std::any AndroidPermission;

    // The registered instance of the current scene, or none.
    static TelemetryManager* Instance();

    // Sends an event to the three services. With no parameter list (std::nullopt,
    // which is also what `{}` means here) nothing is sent at all; an empty list
    // sends the event without parameters. Of parameters sharing a name only the
    // first is sent.
    void LogEvent(const std::string& nameEvent, const MyParams& myParams) const;
    // The session-length event for `time` minutes.
    void LogTime(int time);

    // Applies the values cached in the key-value store.
    void GetConfigLocal();
    // Fetches the remote values with cache age zero; they are activated, cached
    // and applied when the fetch succeeds.
    void FetchDataAsync();
    // The activated remote value of `key` (empty when the service holds none),
    // cached under `key` before anyone parses it.
    std::string GetStringConfig(const std::string& key);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    bool IsRegistered() const;
    void OnDependenciesChecked(services::DependencyStatus status);
    void RequestNotificationPermissionOnce();
    void FetchComplete(services::FetchOutcome fetchTask);
    void OnRemoteActivated();
    void SetDataLocal();
    void LogPlayDays();
    void ApplyAdsSettings(const std::string& key, const std::string& text);
    void ApplyWholeNumber(const std::string& key, const std::string& text, int& field);
    void PassSettingsToAdsManager();
    std::array<std::pair<const char*, int*>, 3> NumberFields();
};
