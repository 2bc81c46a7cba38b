#pragma once

#include <string>

#include "services/ads/ad_mediation_service.hpp"

// The consent and privacy flags the game gives the six mediation networks at start-up,
// without asking the player. They live together so that a consent source (a form, a
// platform signal) can replace them before the advertising manager starts.
struct ConsentSettings {
    // Network A takes its flags as metadata entries.
    bool networkAGdprConsent = true;     // "gdpr.consent"
    bool networkAPrivacyConsent = true;  // "privacy.consent"
    bool networkBUserConsent = true;
    bool networkBDoNotSell = true;
    bool networkCConsent = true;
    std::string networkCDoNotSell = "true";  // metadata "do_not_sell", a text
    bool networkDGdprStatus = true;
    std::string networkDConsentMessageVersion = "v1.0.0";
    bool networkDCcpaStatus = true;
    int networkEGdprConsent = 1;
    int networkEPersonalisedAdsConsent = 1;
    bool networkFConsentStatus = true;
    bool networkFDoNotTrackStatus = true;

    bool operator==(const ConsentSettings&) const = default;
};

// Sets every flag, network by network in the networks' order.
void ApplyConsent(const ConsentSettings& consent, services::AdMediationService& sdk);
