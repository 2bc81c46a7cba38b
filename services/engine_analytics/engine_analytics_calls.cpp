/*
 * Prints engine analytics records in the form of the call. Those without fields print as fixed
 * text, and an event leaves its parameters to print::Pairs.
 */
#include "services/engine_analytics/engine_analytics_calls.hpp"

#include <ostream>

#include "services/support/print.hpp"

namespace services {

std::ostream& operator<<(std::ostream& out, const ServicesStartRequested&) {
    return out << "StartServices()";
}

std::ostream& operator<<(std::ostream& out, const DataCollectionStarted&) {
    return out << "StartDataCollection()";
}

std::ostream& operator<<(std::ostream& out, const EngineEventRecorded& call) {
    out << "RecordEvent(" << print::Quoted{call.name} << ", ";
    print::Pairs(out, call.parameters);
    return out << ')';
}

}  // namespace services
