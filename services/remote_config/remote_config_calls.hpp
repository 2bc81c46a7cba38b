#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "services/remote_config/remote_config_service.hpp"
#include "services/support/call_log.hpp"

namespace services {

struct FetchRequested {
    // Compared exactly, so an expected record needs the same double that was passed.
    double cacheAgeSeconds;
    bool operator==(const FetchRequested&) const = default;
};

struct ActivateRequested {
    bool operator==(const ActivateRequested&) const = default;
};

struct FetchStatusQueried {
    FetchStatus answer;
    bool operator==(const FetchStatusQueried&) const = default;
};

struct FetchTimeQueried {
    RemoteConfigService::Clock::time_point answer;
    bool operator==(const FetchTimeQueried&) const = default;
};

struct ValueQueried {
    std::string key;
    std::string answer;
    bool operator==(const ValueQueried&) const = default;
};

// These specialisations make CallLog::Commands() skip queries: Fetch, LastFetchStatus, Activate
// comes back as Fetch, Activate. A new query type without one counts as a command.
template <>
inline constexpr bool kIsQuery<FetchStatusQueried> = true;
template <>
inline constexpr bool kIsQuery<FetchTimeQueried> = true;
template <>
inline constexpr bool kIsQuery<ValueQueried> = true;

using RemoteConfigCall =
    std::variant<FetchRequested, ActivateRequested, FetchStatusQueried, FetchTimeQueried, ValueQueried>;

std::ostream& operator<<(std::ostream& out, const FetchRequested& call);
std::ostream& operator<<(std::ostream& out, const ActivateRequested& call);
std::ostream& operator<<(std::ostream& out, const FetchStatusQueried& call);
std::ostream& operator<<(std::ostream& out, const FetchTimeQueried& call);
std::ostream& operator<<(std::ostream& out, const ValueQueried& call);

}  // namespace services
