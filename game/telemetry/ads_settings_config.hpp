/*
 * Defines a tree of plain integer records: one root with a nested record each for banner,
 * interstitial and rewarded ads. Each record offers its members to a visitor through Describe,
 * under the names used in the JSON text, so the records need no knowledge of the reader that fills
 * them. Equality is generated by the compiler and compares member by member.
 */
#pragma once

#include <string_view>

// The remote advertising settings, read from the JSON text under "Ads_Settings".
// Member names are the remote format's own, misspellings included; a member the
// text leaves out reads as 0 (a nested record as all zeros).

struct Banner_Setting {
    int BannerFormat = 0;
    int CanShowBanner = 0;
    int BannerStartGameDelay = 0;
    int BannerClickTimeLimit = 0;
    int BannerRequestAfterClickDelay = 0;
    int BannerValidDurationBetween_2_Clicks = 0;
    int CanShowBannerAfterInvalidClick = 0;

    static constexpr std::string_view kRecordName = "Banner_Setting";
    // Passes the members by reference, so a visitor can write them as well as read them. A new
    // member needs its own line here, or visitors will not see it; the strings must match the
    // remote names exactly.
    template <class V>
    void Describe(V& v) {
        v("BannerFormat", BannerFormat);
        v("CanShowBanner", CanShowBanner);
        v("BannerStartGameDelay", BannerStartGameDelay);
        v("BannerClickTimeLimit", BannerClickTimeLimit);
        v("BannerRequestAfterClickDelay", BannerRequestAfterClickDelay);
        v("BannerValidDurationBetween_2_Clicks", BannerValidDurationBetween_2_Clicks);
        v("CanShowBannerAfterInvalidClick", CanShowBannerAfterInvalidClick);
    }
    // Being defaulted, the comparison takes in a newly added member by itself, unlike Describe.
    bool operator==(const Banner_Setting&) const = default;
};

struct Interstitial_Setting {
    int CanShowInterstitial = 0;
    int InterstitialLostFocus = 0;
    int InterstitialClickTimeLimit = 0;
    int TimeBetweenDisplays = 0;
    int CanShowInterstitialAfterInvalidClick = 0;

    static constexpr std::string_view kRecordName = "Interstitial_Setting";
    template <class V>
    void Describe(V& v) {
        v("CanShowInterstitial", CanShowInterstitial);
        v("InterstitialLostFocus", InterstitialLostFocus);
        v("InterstitialClickTimeLimit", InterstitialClickTimeLimit);
        v("TimeBetweenDisplays", TimeBetweenDisplays);
        v("CanShowInterstitialAfterInvalidClick", CanShowInterstitialAfterInvalidClick);
    }
    bool operator==(const Interstitial_Setting&) const = default;
};

struct Rewarded_Video_Setting {
    // 0 refuses rewarded shows.
    int CanShowRewardedVideo = 0;
    // Rewarded clicks per day above which rewarded shows are refused.
    int RewarededVideoClickTimeLimit = 0;
    // Separate from the member of the same name in Banner_Setting: the two sit in different nested
    // records, so setting one leaves the other alone.
    int BannerValidDurationBetween_2_Clicks = 0;
    int TimeBetweenDisplays = 0;

    static constexpr std::string_view kRecordName = "Rewarded_Video_Setting";
    template <class V>
    void Describe(V& v) {
        v("CanShowRewardedVideo", CanShowRewardedVideo);
        v("RewarededVideoClickTimeLimit", RewarededVideoClickTimeLimit);
        v("BannerValidDurationBetween_2_Clicks", BannerValidDurationBetween_2_Clicks);
        v("TimeBetweenDisplays", TimeBetweenDisplays);
    }
    bool operator==(const Rewarded_Video_Setting&) const = default;
};

// The record that the telemetry manager parses and replaces as a whole. A text without
// "rewarded_video_setting" leaves CanShowRewardedVideo at 0 and so refuses rewarded shows.
struct Ads_Settings_Config {
    Banner_Setting banner_setting;
    Interstitial_Setting interstitial_setting;
    Rewarded_Video_Setting rewarded_video_setting;

    static constexpr std::string_view kRecordName = "Ads_Settings_Config";
    // The nested records go to the visitor as values of their own, so it has to handle record
    // types as well as int.
    template <class V>
    void Describe(V& v) {
        v("banner_setting", banner_setting);
        v("interstitial_setting", interstitial_setting);
        v("rewarded_video_setting", rewarded_video_setting);
    }
    bool operator==(const Ads_Settings_Config&) const = default;
};
