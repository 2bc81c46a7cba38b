#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/serial/record.hpp"

enum class CheckInKind { Normal = 0, Special = 1 };

template <>
struct engine::EnumNames<CheckInKind> {
    static constexpr std::string_view kTypeName = "CheckInKind";
    static constexpr EnumMember<CheckInKind> kMembers[] = {
        {CheckInKind::Normal, "Normal"},
        {CheckInKind::Special, "Special"},
    };
};

// A calendar date as the check-in record stores it.
struct TimeOfYear {
    int day = 0;  // of the month
    int month = 0;
    int year = 0;

    // Later dates compare greater, field by field from the year down; stored
    // values outside the calendar (month 13, day -5) still compare as numbers.
    friend bool operator<(const TimeOfYear& a, const TimeOfYear& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    }
    friend bool operator==(const TimeOfYear&, const TimeOfYear&) = default;

    static constexpr std::string_view kRecordName = "TimeOfYear";
    template <class V>
    void Describe(V& v) {
        v("day", day);
        v("month", month);
        v("year", year);
    }
};

// One authored calendar entry; never stored.
struct CheckInReward {
    std::string name;
    CheckInKind kind = CheckInKind::Normal;
    engine::Sprite sprAvatar;
    int value = 0;  // the amount granted
    int day = 0;    // the calendar day the entry belongs to
};

// The stored state of the check-in calendar.
struct CheckInRewardData {
    int day = 0;                // the current check-in day
    TimeOfYear time;            // the local date of the last advance (or of the record's making)
    std::vector<int> checkeds;  // the `day` of every entry taken, in the order taken

    static constexpr std::string_view kRecordName = "CheckInRewardData";
    template <class V>
    void Describe(V& v) {
        v("day", day);
        v("time", time);
        v("checkeds", checkeds);
    }
};
