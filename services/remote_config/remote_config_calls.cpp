/*
 * Writes each logged remote-config call as one line of text, the form Describe uses; queries also
 * show the answer they gave.
 */
#include "services/remote_config/remote_config_calls.hpp"

#include <chrono>
#include <ostream>

#include "services/support/print.hpp"

namespace services {

using print::Quoted;

std::ostream& operator<<(std::ostream& out, const FetchRequested& call) {
    return out << "Fetch(cache age " << call.cacheAgeSeconds << " s)";
}

std::ostream& operator<<(std::ostream& out, const ActivateRequested&) {
    return out << "Activate()";
}

std::ostream& operator<<(std::ostream& out, const FetchStatusQueried& call) {
    return out << "LastFetchStatus() -> " << ToString(call.answer);
}

std::ostream& operator<<(std::ostream& out, const FetchTimeQueried& call) {
    // duration_cast drops the fraction, so 1.9 ms prints as 1; a default time point prints as 0.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(call.answer.time_since_epoch()).count();
    return out << "LastFetchTime() -> " << ms << " ms since the epoch";
}

std::ostream& operator<<(std::ostream& out, const ValueQueried& call) {
    // The quotes keep an empty answer visible, as in GetString("k") -> "".
    return out << "GetString(" << Quoted{call.key} << ") -> " << Quoted{call.answer};
}

}  // namespace services
