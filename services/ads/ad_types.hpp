#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace services {

enum class AdFormat { AppOpen, Rewarded, Interstitial };

// The six mediation networks whose consent the game sets, named by their place in its order.
enum class AdNetwork { NetworkA, NetworkB, NetworkC, NetworkD, NetworkE, NetworkF };

// The consent and privacy switches the networks take; MetaData is a named entry (the key says
// which) on the networks that take their flags as metadata.
enum class ConsentFlag {
    MetaData,
    UserConsent,
    DoNotSell,
    Consent,
    GdprStatus,
    CcpaStatus,
    GdprConsent,
    PersonalisedAdsConsent,
    ConsentStatus,
    DoNotTrackStatus,
};

// Each network takes its flags in its own form: a flag, a number or a text.
using ConsentValue = std::variant<bool, int, std::string>;

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

// What an ad earned, as the mediation SDK reports it.
struct AdValue {
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    AdPrecision precision = AdPrecision::Unknown;

    bool operator==(const AdValue&) const = default;
};

// The adapter that served the ad; the SDK does not always know it, nor always its id.
struct AdSourceInfo {
    std::optional<std::string> id = std::nullopt;
    std::optional<std::string> name = std::nullopt;

    bool operator==(const AdSourceInfo&) const = default;
};

// Thrown by a load request that the SDK refuses; what() is the full error text.
class AdLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string_view ToString(AdFormat format);
std::string_view ToString(AdNetwork network);
std::string_view ToString(ConsentFlag flag);
// The precision's name as the SDK spells it: "Unknown", "Estimated", "PublisherProvided", "Precise".
std::string_view ToString(AdPrecision precision);

}  // namespace services
