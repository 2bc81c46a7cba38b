/*
 * Gives each engine analytics call a value type and joins them in a variant, so that a sequence of
 * calls can be stored and compared.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "services/engine_analytics/engine_analytics_service.hpp"

namespace services {

// The StartDone callback is not kept; std::function objects cannot be compared with each other, so
// holding one would delete the defaulted equality.
struct ServicesStartRequested {
    bool operator==(const ServicesStartRequested&) const = default;
};

struct DataCollectionStarted {
    bool operator==(const DataCollectionStarted&) const = default;
};

struct EngineEventRecorded {
    std::string name;
    EngineParameters parameters;
    bool operator==(const EngineEventRecorded&) const = default;
};

using EngineAnalyticsCall = std::variant<ServicesStartRequested, DataCollectionStarted, EngineEventRecorded>;

std::ostream& operator<<(std::ostream& out, const ServicesStartRequested& call);
std::ostream& operator<<(std::ostream& out, const DataCollectionStarted& call);
std::ostream& operator<<(std::ostream& out, const EngineEventRecorded& call);

}  // namespace services
