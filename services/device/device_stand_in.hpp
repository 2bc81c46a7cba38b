/*
 * A DeviceService whose state is arranged through setters and whose calls are kept for reading
 * back. The interface's methods answer from that state and record themselves in the log. Only the
 * reachability is atomic; the other settings are plain members, so one thread must not change them
 * while another reads them.
 */
#pragma once

#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "services/device/device_calls.hpp"
#include "services/device/device_service.hpp"
#include "services/support/call_log.hpp"
#include "services/support/main_loop_poster.hpp"

namespace services {

struct PermissionRequestScript {
    bool grants = true;
    double answerAfterSeconds = 0.0;  // real time from the request to the player's answer
};

class DeviceStandIn final : public DeviceService {
public:
    explicit DeviceStandIn(engine::MainThreadQueue& queue) : poster_(queue) {}

    NetworkReachability Reachability() const override;
    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission, PermissionAnswered done) override;
    void OpenUrl(const std::string& url) override { log_.Record(UrlOpened{url}); }
    std::string PackageIdentifier() const override;
    DevicePlatform Platform() const override;
    void Vibrate(int milliseconds, std::optional<int> amplitude, bool cancelFirst) override;
    void PlayHaptic(HapticFeedback feedback) override { log_.Record(HapticPlayed{feedback}); }

    // The network may come and go at any moment, from any thread.
    void SetReachability(NetworkReachability reachability) { reachability_.store(reachability); }
    void SetPermissionGranted(const std::string& permission, bool granted);
    // Shapes later requests only: RequestPermission takes the delay and the grant from the script
    // when it is called, so a request already waiting keeps its old ones.
    void SetPermissionRequestScript(PermissionRequestScript script) { permissionScript_ = script; }
    void SetPackageIdentifier(std::string id) { packageIdentifier_ = std::move(id); }
    void SetPlatform(DevicePlatform platform) { platform_ = platform; }

    const std::vector<DeviceCall>& Calls() const { return log_.All(); }
    // Returned by value, unlike Calls(), so the result survives ClearCalls.
    std::vector<DeviceCall> Commands() const { return log_.Commands(); }
    void ClearCalls() { log_.Clear(); }

private:
    MainLoopPoster poster_;
    // Mutable because the const queries record themselves too.
    mutable CallLog<DeviceCall> log_;
    std::atomic<NetworkReachability> reachability_{NetworkReachability::ViaLocalAreaNetwork};
    // Being in the set means granted. It starts empty, so HasPermission answers false until a
    // request or SetPermissionGranted adds the name.
    std::set<std::string> granted_;
    PermissionRequestScript permissionScript_;
    std::string packageIdentifier_ = "com.example.restoration";
    DevicePlatform platform_ = DevicePlatform::Android;
};

}  // namespace services
