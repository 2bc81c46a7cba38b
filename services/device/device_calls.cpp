/*
 * Prints device call records as text shaped like the call. Queries also show, after an arrow, the
 * answer that was given, since the record keeps it; commands show only their arguments. Enum
 * values are named by the device service's ToString overloads.
 */
#include "services/device/device_calls.hpp"

#include <ostream>

#include "services/support/print.hpp"

namespace services {

using print::Bool;
using print::Quoted;

std::ostream& operator<<(std::ostream& out, const ReachabilityQueried& call) {
    return out << "Reachability() -> " << ToString(call.answer);
}

std::ostream& operator<<(std::ostream& out, const PermissionQueried& call) {
    return out << "HasPermission(" << Quoted{call.permission} << ") -> " << Bool(call.answer);
}

std::ostream& operator<<(std::ostream& out, const PermissionRequested& call) {
    return out << "RequestPermission(" << Quoted{call.permission} << ')';
}

std::ostream& operator<<(std::ostream& out, const UrlOpened& call) {
    return out << "OpenUrl(" << Quoted{call.url} << ')';
}

std::ostream& operator<<(std::ostream& out, const PackageIdentifierQueried& call) {
    return out << "PackageIdentifier() -> " << Quoted{call.answer};
}

std::ostream& operator<<(std::ostream& out, const PlatformQueried& call) {
    return out << "Platform() -> " << ToString(call.answer);
}

std::ostream& operator<<(std::ostream& out, const VibrationRequested& call) {
    out << "Vibrate(" << call.milliseconds << " ms, amplitude ";
    // Tests for presence, not for the number: an amplitude of 0 prints as 0, and only nullopt
    // prints "default". A 40 ms request with no amplitude starts "Vibrate(40 ms, amplitude
    // default".
    if (call.amplitude)
        out << *call.amplitude;
    else
        out << "default";
    return out << ", cancel first " << Bool(call.cancelFirst) << ')';
}

std::ostream& operator<<(std::ostream& out, const HapticPlayed& call) {
    return out << "PlayHaptic(" << ToString(call.feedback) << ')';
}

}  // namespace services
