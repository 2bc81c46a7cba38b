/*
 * Prints attribution records in the form of the call that made them, with the revenue record
 * nested inside its call.
 */
#include "services/attribution/attribution_calls.hpp"

#include <ostream>

#include "services/support/print.hpp"

namespace services {

using print::Quoted;

std::ostream& operator<<(std::ostream& out, const AdRevenueRecord& record) {
    out << "{network ";
    // The network name may be absent, so it goes through print::Optional; dereferencing an empty
    // optional would be undefined behaviour.
    print::Optional(out, record.monetizationNetwork);
    return out << ", mediation " << Quoted{record.mediationNetwork} << ", " << record.revenue << ' '
               << Quoted{record.currency} << '}';
}

std::ostream& operator<<(std::ostream& out, const AttributionEventSent& call) {
    out << "SendEvent(" << Quoted{call.name} << ", ";
    print::Pairs(out, call.values);
    return out << ')';
}

std::ostream& operator<<(std::ostream& out, const AdRevenueLogged& call) {
    out << "LogAdRevenue(" << call.record << ", ";
    print::Pairs(out, call.values);
    return out << ')';
}

}  // namespace services
