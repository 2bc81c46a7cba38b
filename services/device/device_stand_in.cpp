/*
 * Plays the part of the device from state held in memory. Queries read that state, record the
 * answer and return it, while a permission request is recorded at once and answered later through
 * the poster. The set of granted permissions links the two: an answered request can add to it, and
 * HasPermission reads it.
 */
#include "services/device/device_stand_in.hpp"

#include "engine/core/log.hpp"

namespace services {

NetworkReachability DeviceStandIn::Reachability() const {
    // Loaded once, so the recorded and returned answers agree even if another thread stores a new
    // value in between.
    NetworkReachability answer = reachability_.load();
    log_.Record(ReachabilityQueried{answer});
    return answer;
}

bool DeviceStandIn::HasPermission(const std::string& permission) const {
    bool answer = granted_.contains(permission);
    log_.Record(PermissionQueried{permission, answer});
    return answer;
}

void DeviceStandIn::RequestPermission(const std::string& permission, PermissionAnswered done) {
    log_.Record(PermissionRequested{permission});
    poster_.PostAfter(permissionScript_.answerAfterSeconds,
                      [this, permission, grants = permissionScript_.grants, done = std::move(done)] {
                          // A script that does not grant removes nothing, so a permission already
                          // held is still answered with true.
                          if (grants) granted_.insert(permission);
                          // Read after the insert and at answer time, so `done` also sees changes
                          // made by SetPermissionGranted during the wait.
                          if (done) done(granted_.contains(permission));
                      });
}

void DeviceStandIn::SetPermissionGranted(const std::string& permission, bool granted) {
    if (granted)
        granted_.insert(permission);
    else
        granted_.erase(permission);
}

std::string DeviceStandIn::PackageIdentifier() const {
    log_.Record(PackageIdentifierQueried{packageIdentifier_});
    return packageIdentifier_;
}

DevicePlatform DeviceStandIn::Platform() const {
    log_.Record(PlatformQueried{platform_});
    return platform_;
}

// A real device refuses such a request outright; here it is kept in the record, so that a test
// sees what was asked, and reported.
void DeviceStandIn::Vibrate(int milliseconds, std::optional<int> amplitude, bool cancelFirst) {
    log_.Record(VibrationRequested{milliseconds, amplitude, cancelFirst});
    if (milliseconds <= 0)
        engine::Log::Warning("vibration of " + std::to_string(milliseconds) +
                             " ms: the length must be positive");
    // The bounds are inclusive: 1 and 255 pass, while 0 and 256 are reported. Presence is tested
    // first because the dereferences need a value.
    if (amplitude && (*amplitude < kMinAmplitude || *amplitude > kMaxAmplitude))
        engine::Log::Warning("vibration amplitude " + std::to_string(*amplitude) + " is outside 1 to 255");
}

}  // namespace services
