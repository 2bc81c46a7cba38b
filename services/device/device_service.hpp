#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

enum class HapticFeedback { Selection, LightImpact, MediumImpact };

enum class DevicePlatform { Android, IPhone, WebBrowser, Desktop };

std::string_view ToString(NetworkReachability reachability);
std::string_view ToString(HapticFeedback feedback);
std::string_view ToString(DevicePlatform platform);

// The phone itself: network, runtime permissions, other apps, vibration and haptics.
class DeviceService {
public:
    using PermissionAnswered = std::function<void(bool granted)>;

    static constexpr int kMinAmplitude = 1;
    static constexpr int kMaxAmplitude = 255;

    virtual ~DeviceService() = default;

    virtual NetworkReachability Reachability() const = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    // Asks the player; `done` (may be empty) runs on the main loop with the permission's state.
    virtual void RequestPermission(const std::string& permission, PermissionAnswered done) = 0;

    // Opens an address in the browser or, for a store address, the store app.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual std::string PackageIdentifier() const = 0;
    virtual DevicePlatform Platform() const = 0;

    // `amplitude` from kMinAmplitude to kMaxAmplitude, or nullopt for the device's default.
    virtual void Vibrate(int milliseconds, std::optional<int> amplitude, bool cancelFirst) = 0;
    virtual void PlayHaptic(HapticFeedback feedback) = 0;
};

}  // namespace services
