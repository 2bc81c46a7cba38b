#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// A second front to the remote configuration that the game never uses: the
// values in force are the telemetry manager's. Every operation does nothing.
class RemoteConfigManager {
public:
    using OnRemoteConfigurationLoaded = std::function<void()>;

    static inline OnRemoteConfigurationLoaded onRemoteConfigurationLoaded;
    static inline std::map<std::string, std::string> remoteValues;

    static void Initialize() {}
    // Answers no text for every key.
    static std::optional<std::string> GetRemoteValue(const std::string& /*key*/) { return std::nullopt; }

private:
    static void SetDefaultValues() {}
    static void CheckForRemoteConfig() {}
    static void SetRemoteValue(const std::string& /*key*/, const std::string& /*value*/) {}
};
