/*
 * Defines a record for each kind of device call and marks the kinds that only ask something. Query
 * records hold the answer that was returned, command records hold the arguments, and the
 * DeviceCall variant lets both share one log in call order.
 */
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "services/device/device_service.hpp"
#include "services/support/call_log.hpp"

namespace services {

struct ReachabilityQueried {
    NetworkReachability answer;
    bool operator==(const ReachabilityQueried&) const = default;
};

struct PermissionQueried {
    std::string permission;
    // The answer at the moment of the query; a later grant or refusal does not alter it.
    bool answer;
    bool operator==(const PermissionQueried&) const = default;
};

// Carries no answer, because the record is made before the player's reply exists.
struct PermissionRequested {
    std::string permission;
    bool operator==(const PermissionRequested&) const = default;
};

struct UrlOpened {
    std::string url;
    bool operator==(const UrlOpened&) const = default;
};

struct PackageIdentifierQueried {
    std::string answer;
    bool operator==(const PackageIdentifierQueried&) const = default;
};

struct PlatformQueried {
    DevicePlatform answer;
    bool operator==(const PlatformQueried&) const = default;
};

struct VibrationRequested {
    int milliseconds;
    std::optional<int> amplitude;  // nullopt: the device's default
    bool cancelFirst;
    bool operator==(const VibrationRequested&) const = default;
};

struct HapticPlayed {
    HapticFeedback feedback;
    bool operator==(const HapticPlayed&) const = default;
};

// These specialisations cover the record types that hold an answer. A new query type needs its
// own, declared before anything uses kIsQuery for that type; otherwise it takes the primary
// template's value, or the program is ill-formed if the specialisation comes too late.
template <>
inline constexpr bool kIsQuery<ReachabilityQueried> = true;
template <>
inline constexpr bool kIsQuery<PermissionQueried> = true;
template <>
inline constexpr bool kIsQuery<PackageIdentifierQueried> = true;
template <>
inline constexpr bool kIsQuery<PlatformQueried> = true;

using DeviceCall = std::variant<ReachabilityQueried, PermissionQueried, PermissionRequested, UrlOpened,
                                PackageIdentifierQueried, PlatformQueried, VibrationRequested, HapticPlayed>;

std::ostream& operator<<(std::ostream& out, const ReachabilityQueried& call);
std::ostream& operator<<(std::ostream& out, const PermissionQueried& call);
std::ostream& operator<<(std::ostream& out, const PermissionRequested& call);
std::ostream& operator<<(std::ostream& out, const UrlOpened& call);
std::ostream& operator<<(std::ostream& out, const PackageIdentifierQueried& call);
std::ostream& operator<<(std::ostream& out, const PlatformQueried& call);
std::ostream& operator<<(std::ostream& out, const VibrationRequested& call);
std::ostream& operator<<(std::ostream& out, const HapticPlayed& call);

}  // namespace services
