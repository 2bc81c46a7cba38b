#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/duration.hpp"

namespace engine {

// A local date and time: an instant together with the local offset from UTC
// it was read in. Differences are taken between instants, so two readings in
// different offsets compare as the moments they are.
//
// The round-trip text is ISO 8601 with seven fractional digits and the offset:
//   2025-03-05T14:07:09.1234567+07:00
// Parsing also takes what other writers of this form commonly produce: "Z" for
// a zero offset, and 0 to 7 fractional digits (the dot is left out with none).
// It refuses everything else: other digit counts, fields out of range (month
// 1-12, day within its month, hour 0-23, minute and second 0-59, year
// 0001-9999, offset at most 14:00), a missing offset, spaces, and trailing text.
class DateTime {
public:
    static constexpr int kMaxOffsetMinutes = 14 * 60;

    DateTime() = default;  // 1970-01-01T00:00:00+00:00
    DateTime(Instant instant, int offsetMinutes) : instant_(instant), offsetMinutes_(offsetMinutes) {}

    // The local reading given by its fields; nothing when a field is out of
    // the ranges the text accepts. `fractionTicks` is 0 to 9 999 999.
    static std::optional<DateTime> FromLocal(int year, int month, int day, int hour, int minute, int second,
                                             std::int64_t fractionTicks, int offsetMinutes);

    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    // Round-trips for every value whose local year is 1 to 9999; offset 0 is
    // written "+00:00".
    std::string FormatRoundTrip() const;

    Instant ToInstant() const { return instant_; }
    int OffsetMinutes() const { return offsetMinutes_; }
    // The same instant read in another offset.
    DateTime WithOffset(int offsetMinutes) const { return DateTime(instant_, offsetMinutes); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    std::int64_t FractionTicks() const;

    friend Duration operator-(const DateTime& a, const DateTime& b) { return a.instant_ - b.instant_; }
    friend DateTime operator+(const DateTime& a, Duration d) {
        return DateTime(a.instant_ + d, a.offsetMinutes_);
    }
    friend DateTime operator-(const DateTime& a, Duration d) {
        return DateTime(a.instant_ - d, a.offsetMinutes_);
    }
    // Equal when both the instant and the offset are equal.
    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    std::int64_t LocalTicks() const { return instant_.Ticks() + offsetMinutes_ * kTicksPerMinute; }
    std::int64_t LocalDays() const;
    std::int64_t TimeOfDayTicks() const;

    Instant instant_;
    int offsetMinutes_ = 0;
};

}  // namespace engine
