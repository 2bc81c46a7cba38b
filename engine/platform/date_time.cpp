/*
 * Converts between timestamp text, calendar fields and an instant with an offset in minutes.
 * ParseRoundTrip walks the text once from left to right with a Reader, then passes the numbers to
 * FromLocal, which checks the dates and times and builds the value. The getters and
 * FormatRoundTrip go the other way, splitting local ticks into whole days and time of day on each
 * call. Bad text or fields come back as nullopt.
 */
#include "engine/platform/date_time.hpp"

#include <cstdio>

namespace engine {
namespace {

// Days since 1970-01-01 in the proleptic Gregorian calendar, by the era
// decomposition (400-year cycles of 146 097 days), valid for any year.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
    // era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction yields the days before each month counted from March: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were taken from in DaysFromCivil.
    return {yoe + era * 400 + (m <= 2), m, d};
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table; FromLocal checks the month before calling.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Rounds down where plain division rounds toward zero: -1 by 10 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Reads exactly `count` ASCII digits.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<int> Digits(std::size_t count) {
        // pos_ never passes the end, so this unsigned subtraction cannot wrap. A failed read
        // leaves pos_ where it was.
        if (text_.size() - pos_ < count) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            char c = text_[pos_ + i];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos_ += count;
        return value;
    }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool AtDigit() const { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Local fields, without the offset; every field is then range-checked once.
struct Fields {
    int year, month, day, hour, minute, second;
    std::int64_t fraction = 0;
};

std::optional<Fields> ReadDateAndTime(Reader& r) {
    Fields f{};
    auto year = r.Digits(4);
    if (!year || !r.Take('-')) return std::nullopt;
    auto month = r.Digits(2);
    if (!month || !r.Take('-')) return std::nullopt;
    auto day = r.Digits(2);
    if (!day || !r.Take('T')) return std::nullopt;
    auto hour = r.Digits(2);
    if (!hour || !r.Take(':')) return std::nullopt;
    auto minute = r.Digits(2);
    if (!minute || !r.Take(':')) return std::nullopt;
    auto second = r.Digits(2);
    if (!second) return std::nullopt;
    f = {*year, *month, *day, *hour, *minute, *second};
    if (r.Take('.')) {
        std::int64_t scale = kTicksPerSecond;
        int count = 0;
        // Each digit is worth a tenth of the one before, so ".25" adds two tenths and five
        // hundredths of a second. A point without digits or with more than seven is refused.
        while (r.AtDigit()) {
            if (++count > 7) return std::nullopt;
            scale /= 10;
            f.fraction += *r.Digits(1) * scale;
        }
        if (count == 0) return std::nullopt;
    }
    return f;
}

std::optional<int> ReadOffset(Reader& r) {
    if (r.Take('Z')) return 0;
    int sign = 0;
    if (r.Take('+'))
        sign = 1;
    else if (r.Take('-'))
        sign = -1;
    else
        return std::nullopt;
    auto hours = r.Digits(2);
    if (!hours || !r.Take(':')) return std::nullopt;
    auto minutes = r.Digits(2);
    if (!minutes || *minutes > 59) return std::nullopt;
    // The sign covers hours and minutes alike: "-05:30" gives -330. Large hours such as 99 pass
    // here and are left to the limit in FromLocal.
    return sign * (*hours * 60 + *minutes);
}

}  // namespace

std::optional<DateTime> DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, int offsetMinutes) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // Comes after the month check, which DaysInMonth relies on.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (fractionTicks < 0 || fractionTicks >= kTicksPerSecond) return std::nullopt;
    if (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes) return std::nullopt;
    std::int64_t local = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
                         minute * kTicksPerMinute + second * kTicksPerSecond + fractionTicks;
    // Local time runs ahead of the instant by the offset, so it is subtracted: 12:00 at +120
    // minutes is stored as 10:00.
    return DateTime(Instant::FromTicks(local - offsetMinutes * kTicksPerMinute), offsetMinutes);
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Reader r(text);
    auto f = ReadDateAndTime(r);
    if (!f) return std::nullopt;
    auto offset = ReadOffset(r);
    // Text left over after the offset makes the whole parse fail.
    if (!offset || !r.AtEnd()) return std::nullopt;
    return FromLocal(f->year, f->month, f->day, f->hour, f->minute, f->second, f->fraction, *offset);
}

std::string DateTime::FormatRoundTrip() const {
    const std::int64_t ofDay = TimeOfDayTicks();
    const Civil c = CivilFromDays(LocalDays());
    // The sign is printed separately, so the parts are taken from the absolute value: -330 becomes
    // "-05:30". Zero is written "+00:00", not "Z".
    const int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d",
                  static_cast<long long>(c.year), c.month, c.day, static_cast<int>(ofDay / kTicksPerHour),
                  static_cast<int>(ofDay / kTicksPerMinute % 60),
                  static_cast<int>(ofDay / kTicksPerSecond % 60),
                  static_cast<long long>(ofDay % kTicksPerSecond), offsetMinutes_ < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return buffer;
}

std::int64_t DateTime::LocalDays() const {
    // Rounding down keeps times before 1970 right: one tick before the epoch is day -1, and
    // TimeOfDayTicks then gives the last tick of that day instead of a negative value.
    return FloorDiv(LocalTicks(), kTicksPerDay);
}

std::int64_t DateTime::TimeOfDayTicks() const {
    return LocalTicks() - LocalDays() * kTicksPerDay;
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(LocalDays()).year);
}

int DateTime::Month() const {
    return CivilFromDays(LocalDays()).month;
}

int DateTime::Day() const {
    return CivilFromDays(LocalDays()).day;
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDayTicks() / kTicksPerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOfDayTicks() / kTicksPerMinute % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60);
}

std::int64_t DateTime::FractionTicks() const {
    return TimeOfDayTicks() % kTicksPerSecond;
}

}  // namespace engine
