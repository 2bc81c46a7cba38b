/*
 * Prints each recorded ad call as text shaped like the call itself, with an arrow before whatever
 * the call returned. Each operator writes one record without a line break and hands the stream
 * back, so prints can be chained.
 */
#include "services/ads/ad_mediation_calls.hpp"

#include <ostream>

#include "services/support/print.hpp"

namespace services {

using print::Bool;
using print::Quoted;

std::ostream& operator<<(std::ostream& out, const ConsentSet& call) {
    out << "SetConsent(" << ToString(call.network) << ", " << ToString(call.flag);
    // Key and version appear only when not empty, so an entry recorded under an empty key prints
    // the same as one with no key at all.
    if (!call.key.empty()) out << ' ' << Quoted{call.key};
    out << " = ";
    print::Value(out, call.value);
    if (!call.consentMessageVersion.empty()) out << ", version " << Quoted{call.consentMessageVersion};
    return out << ')';
}

std::ostream& operator<<(std::ostream& out, const StartRequested&) {
    return out << "Initialize()";
}

std::ostream& operator<<(std::ostream& out, const InitializedQueried& call) {
    return out << "IsInitialized() -> " << Bool(call.answer);
}

std::ostream& operator<<(std::ostream& out, const AvailabilityQueried& call) {
    return out << "IsAvailable(" << ToString(call.format) << ") -> " << Bool(call.answer);
}

std::ostream& operator<<(std::ostream& out, const ShowRequested& call) {
    return out << "Show(" << ToString(call.format) << ')';
}

std::ostream& operator<<(std::ostream& out, const LoadRequested& call) {
    return out << "Load(" << ToString(call.format) << ", " << Quoted{call.adUnitId} << ')';
}

std::ostream& operator<<(std::ostream& out, const ListenerAdded& call) {
    // Whatever is not Click prints as Paid; a third AdNotification value would need its own branch
    // here.
    return out << "AddListener(" << (call.notification == AdNotification::Click ? "Click" : "Paid") << ", "
               << ToString(call.format) << ") -> " << call.id;
}

std::ostream& operator<<(std::ostream& out, const ListenerRemoved& call) {
    return out << "RemoveListener(" << call.id << ')';
}

}  // namespace services
