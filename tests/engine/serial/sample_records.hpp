/*
 * Defines the sample records that the codec tests write, read and compare. A record carries its
 * stored name in kRecordName and passes its fields, each with its stored name, to a visitor in
 * Describe, so the record itself holds no format code. The order of calls in Describe is the order
 * of elements in the written XML. The enumerations get their stored names from the EnumNames
 * specialisations at the end, which have to be seen before a codec is instantiated for those
 * types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/record.hpp"

// Records shaped like the ones the game stores, plus one that carries every
// kind the codecs support.
namespace serial_samples {

// A flat record that tests fill by position: MoneyData{5, 1, 2, true} sets point, skip, helpLevel
// and isAdOn. Reordering the members would silently change what such initialisers mean.
struct MoneyData {
    int point = 0;
    int skip = 0;
    int helpLevel = 0;
    bool isAdOn = false;

    // Becomes the root element, and reading compares it with case, so moneydata counts as another
    // record.
    static constexpr std::string_view kRecordName = "MoneyData";
    template <class V>
    void Describe(V& v) {
        v("point", point);
        v("skip", skip);
        v("helpLevel", helpLevel);
        v("isAdOn", isAdOn);
    }
    // The defaulted comparison picks up a new member by itself, but Describe does not. A field
    // added without its Describe line keeps its default on reading, and a round trip with another
    // value then fails.
    bool operator==(const MoneyData&) const = default;
};

// Positional initialisers put the day first, so {12, 5, 2024} has month 5.
struct TimeOfYear {
    int day = 0;
    int month = 0;
    int year = 0;

    static constexpr std::string_view kRecordName = "TimeOfYear";
    template <class V>
    void Describe(V& v) {
        v("day", day);
        v("month", month);
        v("year", year);
    }
    bool operator==(const TimeOfYear&) const = default;
};

// Both this record and the nested time have a day. They stay apart because the nested one is
// written inside its own time element.
struct CheckInRewardData {
    int day = 0;
    TimeOfYear time;
    std::vector<int> checkeds;

    static constexpr std::string_view kRecordName = "CheckInRewardData";
    template <class V>
    void Describe(V& v) {
        v("day", day);
        v("time", time);
        v("checkeds", checkeds);
    }
    bool operator==(const CheckInRewardData&) const = default;
};

// Stored by member name, so the text 1 is refused where QuestA is accepted.
enum class QuestKind { None = 0, QuestA = 1, QuestB = 2 };

struct QuestSaved {
    QuestKind kind = QuestKind::None;
    int collected = 0;
    int pupose = 0;
    int reward = 0;

    static constexpr std::string_view kRecordName = "QuestSaved";
    template <class V>
    void Describe(V& v) {
        v("kind", kind);
        v("collected", collected);
        // The string is the stored element name, letter for letter. Respelling it would make
        // existing text carry an unknown element, which is ignored, and the field would keep its
        // default.
        v("pupose", pupose);
        v("reward", reward);
    }
    bool operator==(const QuestSaved&) const = default;
};

struct QuestData {
    // Items are written as elements named after QuestSaved's own kRecordName, not after this
    // field.
    std::vector<QuestSaved> saveds;

    static constexpr std::string_view kRecordName = "QuestData";
    template <class V>
    void Describe(V& v) {
        v("saveds", saveds);
    }
    bool operator==(const QuestData&) const = default;
};

// Its single float makes it the carrier for the tests of shortest text, infinities, NaN and signed
// zero.
struct FortunesData {
    int turn = 0;
    float second = 0;

    static constexpr std::string_view kRecordName = "FortunesData";
    template <class V>
    void Describe(V& v) {
        v("turn", turn);
        v("second", second);
    }
    bool operator==(const FortunesData&) const = default;
};

// The numbering jumps from 3 to 5, so a value cannot be used as an index into the table of names.
enum class SpritesType { tyres = 0, doorHandle = 1, engine = 2, bumper = 3, paintColor = 5 };

struct CarReward {
    SpritesType spritesType = SpritesType::tyres;
    int id = 0;

    static constexpr std::string_view kRecordName = "CarReward";
    template <class V>
    void Describe(V& v) {
        v("spritesType", spritesType);
        v("id", id);
    }
    bool operator==(const CarReward&) const = default;
};

struct Interstitial_Setting {
    int CanShowInterstitial = 0;
    int TimeBetweenDisplays = 0;

    static constexpr std::string_view kRecordName = "Interstitial_Setting";
    template <class V>
    void Describe(V& v) {
        v("CanShowInterstitial", CanShowInterstitial);
        v("TimeBetweenDisplays", TimeBetweenDisplays);
    }
    bool operator==(const Interstitial_Setting&) const = default;
};

struct Rewarded_Video_Setting {
    int CanShowRewardedVideo = 0;
    int RewarededVideoClickTimeLimit = 0;

    static constexpr std::string_view kRecordName = "Rewarded_Video_Setting";
    template <class V>
    void Describe(V& v) {
        v("CanShowRewardedVideo", CanShowRewardedVideo);
        v("RewarededVideoClickTimeLimit", RewarededVideoClickTimeLimit);
    }
    bool operator==(const Rewarded_Video_Setting&) const = default;
};

// Made up of two other records, each written as an element named after the field here, not after
// its type.
struct Ads_Settings_Config {
    Interstitial_Setting interstitial_setting;
    Rewarded_Video_Setting rewarded_video_setting;

    static constexpr std::string_view kRecordName = "Ads_Settings_Config";
    template <class V>
    void Describe(V& v) {
        v("interstitial_setting", interstitial_setting);
        v("rewarded_video_setting", rewarded_video_setting);
    }
    bool operator==(const Ads_Settings_Config&) const = default;
};

// Every kind at once, with defaults that differ from zero so a field that is
// silently skipped shows up.
struct Workshop {
    bool open = true;
    // The 8-bit types are character types in C++, so a codec has to treat them as numbers
    // explicitly or it would write a character.
    std::int8_t smallSigned = -8;
    std::uint8_t smallUnsigned = 200;
    std::int16_t shortNumber = -300;
    std::uint16_t unsignedShortNumber = 60000;
    int count = 7;
    // Above 2147483647, so passing it through a signed int would change the value.
    unsigned int unsignedCount = 4000000000u;
    std::int64_t bigNumber = -9000000000;
    std::uint64_t unsignedBigNumber = 18000000000000000000ull;
    float ratio = 0.25f;
    double precise = 1.0 / 3.0;
    std::string title = "Shed";
    QuestKind kind = QuestKind::QuestA;
    TimeOfYear opened{1, 2, 2020};
    std::vector<QuestSaved> quests;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::vector<QuestKind> kinds;
    // std::vector<bool> hands out proxy objects instead of bool references, so filling its items
    // needs other code than the other lists do.
    std::vector<bool> flags;
    std::vector<float> ratios;
    // A list within a list; its inner lists are written as ArrayOfInt items.
    std::vector<std::vector<int>> grid;

    static constexpr std::string_view kRecordName = "Workshop";
    template <class V>
    void Describe(V& v) {
        v("open", open);
        v("smallSigned", smallSigned);
        v("smallUnsigned", smallUnsigned);
        v("shortNumber", shortNumber);
        v("unsignedShortNumber", unsignedShortNumber);
        v("count", count);
        v("unsignedCount", unsignedCount);
        v("bigNumber", bigNumber);
        v("unsignedBigNumber", unsignedBigNumber);
        v("ratio", ratio);
        v("precise", precise);
        v("title", title);
        v("kind", kind);
        v("opened", opened);
        v("quests", quests);
        v("numbers", numbers);
        v("names", names);
        v("kinds", kinds);
        v("flags", flags);
        v("ratios", ratios);
        v("grid", grid);
    }
    // Floats are compared with ==, so a record holding NaN would differ from its own copy. Tests
    // for NaN therefore look at the field itself.
    bool operator==(const Workshop&) const = default;
};

// A workshop whose every field differs from the defaults.
Workshop FilledWorkshop();

}  // namespace serial_samples

// Links each enumerator to its stored text in both directions. It stands outside serial_samples
// because a specialisation of engine::EnumNames has to be declared in a namespace that encloses
// that template.
template <>
struct engine::EnumNames<serial_samples::QuestKind> {
    using QuestKind = serial_samples::QuestKind;
    // Used as the element name of list items and in the message for an unknown member.
    static constexpr std::string_view kTypeName = "QuestKind";
    static constexpr engine::EnumMember<QuestKind> kMembers[] = {
        {QuestKind::None, "None"}, {QuestKind::QuestA, "QuestA"}, {QuestKind::QuestB, "QuestB"}};
};

template <>
struct engine::EnumNames<serial_samples::SpritesType> {
    using SpritesType = serial_samples::SpritesType;
    static constexpr std::string_view kTypeName = "SpritesType";
    // A value missing from this table, such as 4, has no name to be written with.
    static constexpr engine::EnumMember<SpritesType> kMembers[] = {{SpritesType::tyres, "tyres"},
                                                                   {SpritesType::doorHandle, "doorHandle"},
                                                                   {SpritesType::engine, "engine"},
                                                                   {SpritesType::bumper, "bumper"},
                                                                   {SpritesType::paintColor, "paintColor"}};
};
