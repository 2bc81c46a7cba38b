/*
 * Prints recorded analytics calls as text shaped like the call itself. The event printer hands
 * each parameter to the parameter printer, which leaves the form of the value to print::Value
 * because it may be text or a number.
 */
#include "services/analytics/analytics_calls.hpp"

#include <ostream>

#include "services/support/print.hpp"

namespace services {

using print::Bool;
using print::Quoted;

std::ostream& operator<<(std::ostream& out, const AnalyticsParameter& parameter) {
    out << Quoted{parameter.name} << ": ";
    print::Value(out, parameter.value);
    return out;
}

std::ostream& operator<<(std::ostream& out, const EventLogged& call) {
    out << "LogEvent(" << Quoted{call.name} << ", {";
    // The separator goes before each entry except the first, where i is 0 and picks the empty
    // text. Two parameters therefore give one ", " and none gives "{}".
    for (std::size_t i = 0; i < call.parameters.size(); ++i) out << (i ? ", " : "") << call.parameters[i];
    return out << "})";
}

std::ostream& operator<<(std::ostream& out, const UserPropertySet& call) {
    return out << "SetUserProperty(" << Quoted{call.name} << ", " << Quoted{call.value} << ')';
}

std::ostream& operator<<(std::ostream& out, const CollectionEnabledSet& call) {
    return out << "SetCollectionEnabled(" << Bool(call.enabled) << ')';
}

std::ostream& operator<<(std::ostream& out, const UncaughtExceptionsFatalSet& call) {
    return out << "SetReportUncaughtExceptionsAsFatal(" << Bool(call.fatal) << ')';
}

std::ostream& operator<<(std::ostream& out, const DependencyCheckRequested&) {
    return out << "CheckDependencies()";
}

}  // namespace services
