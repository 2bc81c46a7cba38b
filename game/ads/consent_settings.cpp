/*
 * Copies each flag of a consent record straight into the mediation SDK, with no condition and no
 * state kept between calls, so a repeated call sends the record's current values again.
 */
#include "game/ads/consent_settings.hpp"

void ApplyConsent(const ConsentSettings& consent, services::AdMediationService& sdk) {
    sdk.SetNetworkAMetaData("gdpr.consent", consent.networkAGdprConsent);
    sdk.SetNetworkAMetaData("privacy.consent", consent.networkAPrivacyConsent);
    sdk.SetNetworkBUserConsent(consent.networkBUserConsent);
    sdk.SetNetworkBDoNotSell(consent.networkBDoNotSell);
    sdk.SetNetworkCConsent(consent.networkCConsent);
    // The record holds this flag as text, so the string passes through unchanged.
    sdk.SetNetworkCMetaData("do_not_sell", consent.networkCDoNotSell);
    sdk.SetNetworkDGdprStatus(consent.networkDGdprStatus, consent.networkDConsentMessageVersion);
    sdk.SetNetworkDCcpaStatus(consent.networkDCcpaStatus);
    sdk.SetNetworkEGdprConsent(consent.networkEGdprConsent);
    sdk.SetNetworkEPersonalisedAdsConsent(consent.networkEPersonalisedAdsConsent);
    sdk.SetNetworkFConsentStatus(consent.networkFConsentStatus);
    sdk.SetNetworkFDoNotTrackStatus(consent.networkFDoNotTrackStatus);
}
