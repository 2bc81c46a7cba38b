/*
 * Turns the ad enums into fixed text for printing. Each overload is a switch that returns from
 * every case and has no default label, so a compiler that warns about unhandled enumerators can
 * point at a newly added one that still lacks a name. The returned views refer to string literals,
 * so they stay valid for the whole run and callers need not copy them.
 */
#include "services/ads/ad_types.hpp"

namespace services {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return "AppOpen";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Interstitial:
            return "Interstitial";
    }
    // Reached only when the value matches no enumerator, for example 3 cast to AdFormat, whose
    // named values are 0 to 2. Without this return the function would run off its end, which is
    // undefined behaviour.
    return "?";
}

std::string_view ToString(AdNetwork network) {
    switch (network) {
        case AdNetwork::NetworkA:
            return "NetworkA";
        case AdNetwork::NetworkB:
            return "NetworkB";
        case AdNetwork::NetworkC:
            return "NetworkC";
        case AdNetwork::NetworkD:
            return "NetworkD";
        case AdNetwork::NetworkE:
            return "NetworkE";
        case AdNetwork::NetworkF:
            return "NetworkF";
    }
    return "?";
}

std::string_view ToString(ConsentFlag flag) {
    switch (flag) {
        case ConsentFlag::MetaData:
            return "MetaData";
        case ConsentFlag::UserConsent:
            return "UserConsent";
        case ConsentFlag::DoNotSell:
            return "DoNotSell";
        case ConsentFlag::Consent:
            return "Consent";
        case ConsentFlag::GdprStatus:
            return "GdprStatus";
        case ConsentFlag::CcpaStatus:
            return "CcpaStatus";
        case ConsentFlag::GdprConsent:
            return "GdprConsent";
        case ConsentFlag::PersonalisedAdsConsent:
            return "PersonalisedAdsConsent";
        case ConsentFlag::ConsentStatus:
            return "ConsentStatus";
        case ConsentFlag::DoNotTrackStatus:
            return "DoNotTrackStatus";
    }
    return "?";
}

std::string_view ToString(AdPrecision precision) {
    switch (precision) {
        case AdPrecision::Unknown:
            return "Unknown";
        case AdPrecision::Estimated:
            return "Estimated";
        case AdPrecision::PublisherProvided:
            return "PublisherProvided";
        case AdPrecision::Precise:
            return "Precise";
    }
    return "?";
}

}  // namespace services
