/*
 * Describes each call made to the ad SDK as a small value, so that a log of calls can be kept,
 * compared and printed. Every record type compares field by field, and AdMediationCall holds any
 * one of them. A new kind of call needs its struct, a place in the variant, a print operator and,
 * if it only asks something, a kIsQuery specialisation.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "services/ads/ad_types.hpp"
#include "services/support/call_log.hpp"

namespace services {

// Callers fill this by position, so the order of the fields matters: a version without a key is
// written with {} in the key's place.
struct ConsentSet {
    AdNetwork network;
    ConsentFlag flag;
    ConsentValue value;
    std::string key = {};                    // the metadata entry, for ConsentFlag::MetaData
    std::string consentMessageVersion = {};  // for the network whose GDPR status carries one

    bool operator==(const ConsentSet&) const = default;
};

struct StartRequested {
    bool operator==(const StartRequested&) const = default;
};

// The answer is part of the record, so the same question answered differently compares unequal.
struct InitializedQueried {
    bool answer;
    bool operator==(const InitializedQueried&) const = default;
};

// Availability of an app-open ad or a rewarded video, or whether an interstitial is loaded.
struct AvailabilityQueried {
    AdFormat format;
    bool answer;
    bool operator==(const AvailabilityQueried&) const = default;
};

struct ShowRequested {
    AdFormat format;
    bool operator==(const ShowRequested&) const = default;
};

struct LoadRequested {
    AdFormat format;
    std::string adUnitId;
    bool operator==(const LoadRequested&) const = default;
};

enum class AdNotification { Click, Paid };

struct ListenerAdded {
    AdNotification notification;
    AdFormat format;
    int id;
    bool operator==(const ListenerAdded&) const = default;
};

struct ListenerRemoved {
    int id;
    bool operator==(const ListenerRemoved&) const = default;
};

// The two records that carry an answer are marked as queries. A specialisation has to be declared
// before anything uses kIsQuery for that type.
template <>
inline constexpr bool kIsQuery<InitializedQueried> = true;
template <>
inline constexpr bool kIsQuery<AvailabilityQueried> = true;

using AdMediationCall = std::variant<ConsentSet, StartRequested, InitializedQueried, AvailabilityQueried,
                                     ShowRequested, LoadRequested, ListenerAdded, ListenerRemoved>;

std::ostream& operator<<(std::ostream& out, const ConsentSet& call);
std::ostream& operator<<(std::ostream& out, const StartRequested& call);
std::ostream& operator<<(std::ostream& out, const InitializedQueried& call);
std::ostream& operator<<(std::ostream& out, const AvailabilityQueried& call);
std::ostream& operator<<(std::ostream& out, const ShowRequested& call);
std::ostream& operator<<(std::ostream& out, const LoadRequested& call);
std::ostream& operator<<(std::ostream& out, const ListenerAdded& call);
std::ostream& operator<<(std::ostream& out, const ListenerRemoved& call);

}  // namespace services
