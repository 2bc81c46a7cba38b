/*
 * Pins down how date texts with an offset are read, written and compared. A DateTime is a local
 * reading together with its offset in minutes, and ToInstant turns it into a UTC tick count, so
 * readings made in different offsets can be compared and subtracted. Tables of texts go through
 * ParseRoundTrip, which gives an empty optional for anything malformed, and accepted ones go back
 * out through FormatRoundTrip, which writes one fixed form. The remaining tests check single
 * fields, the epoch, range limits and the counting of whole days.
 */
#include "engine/platform/date_time.hpp"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::Duration;
using engine::Instant;

struct RoundTrip {
    const char* text;
    // Signed, in minutes ahead of UTC: +05:45 is 5 * 60 + 45 = 345, and -03:30 is -(3 * 60 + 30) =
    // -210, as the sign covers the minutes too.
    int offsetMinutes;
};

// GoogleTest finds this by its name and argument type, and shows the text in failures instead of
// the raw bytes of the struct.
void PrintTo(const RoundTrip& c, std::ostream* os) {
    *os << c.text;
}

class DateTimeRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DateTimeRoundTrip, TextParsesAndFormatsBackUnchanged) {
    auto parsed = DateTime::ParseRoundTrip(GetParam().text);
    // An ASSERT, because the lines below read through the optional and need it to hold a value.
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(parsed->OffsetMinutes(), GetParam().offsetMinutes);
    EXPECT_EQ(parsed->FormatRoundTrip(), GetParam().text);
}

// Midnight on 0001-01-01 at +14:00 is 10:00 UTC on the day before year 1, and the last tick of
// 9999 at -12:00 lies past 9999 in UTC, so the year limits apply to the local reading and not to
// the instant. The 1969 row is one tick before the epoch: a count of -1, for which a division that
// truncates toward zero would give the wrong day.
INSTANTIATE_TEST_SUITE_P(Offsets, DateTimeRoundTrip,
                         ::testing::Values(RoundTrip{"2025-03-05T14:07:09.1234567+07:00", 420},
                                           RoundTrip{"2025-03-05T14:07:09.1234567+14:00", 840},
                                           RoundTrip{"2025-03-05T14:07:09.1234567-12:00", -720},
                                           RoundTrip{"2025-03-05T14:07:09.1234567+05:45", 345},
                                           RoundTrip{"2025-03-05T14:07:09.1234567+00:00", 0},
                                           RoundTrip{"2025-03-05T14:07:09.1234567-03:30", -210},
                                           RoundTrip{"0001-01-01T00:00:00.0000000+14:00", 840},
                                           RoundTrip{"9999-12-31T23:59:59.9999999-12:00", -720},
                                           RoundTrip{"2024-02-29T23:59:59.0000001+05:45", 345},
                                           RoundTrip{"1969-12-31T23:59:59.9999999+00:00", 0},
                                           RoundTrip{"2000-02-29T12:00:00.5000000+01:00", 60}));

TEST(DateTime, FieldsAreTheLocalReadingAndTheInstantIsUtc) {
    auto t = DateTime::ParseRoundTrip("2025-03-05T14:07:09.1234567+07:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Year(), 2025);
    EXPECT_EQ(t->Month(), 3);
    EXPECT_EQ(t->Day(), 5);
    EXPECT_EQ(t->Hour(), 14);
    EXPECT_EQ(t->Minute(), 7);
    EXPECT_EQ(t->Second(), 9);
    // Seven fraction digits make a tick 100 nanoseconds, so .1234567 is 1234567 ticks.
    EXPECT_EQ(t->FractionTicks(), 1234567);
    auto utc = DateTime::ParseRoundTrip("2025-03-05T07:07:09.1234567+00:00");
    // 14:07 at +07:00 is 07:07 UTC, so both texts name one instant.
    EXPECT_EQ(t->ToInstant(), utc->ToInstant());
    EXPECT_EQ(t->WithOffset(0), *utc);
    // 07:07 UTC less twelve hours is 19:07 on the day before, so the date moves with the offset
    // while the instant stays.
    EXPECT_EQ(t->WithOffset(-720).FormatRoundTrip(), "2025-03-04T19:07:09.1234567-12:00");
}

TEST(DateTime, TheUnixEpochIsInstantZero) {
    EXPECT_EQ(DateTime::ParseRoundTrip("1970-01-01T00:00:00Z")->ToInstant(), Instant());
    // A default DateTime is the epoch read at offset zero.
    EXPECT_EQ(DateTime().FormatRoundTrip(), "1970-01-01T00:00:00.0000000+00:00");
    // 2025-03-05T00:00:00Z: 20152 days after the epoch.
    EXPECT_EQ(DateTime::ParseRoundTrip("2025-03-05T00:00:00Z")->ToInstant().Ticks(),
              20152 * engine::kTicksPerDay);
}

struct Lenient {
    const char* text;
    const char* formatted;
};

void PrintTo(const Lenient& c, std::ostream* os) {
    *os << c.text;
}

class DateTimeLenientForms : public ::testing::TestWithParam<Lenient> {};

TEST_P(DateTimeLenientForms, AreReadAsTheSameMoment) {
    auto parsed = DateTime::ParseRoundTrip(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(parsed->FormatRoundTrip(), GetParam().formatted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeLenientForms,
    ::testing::Values(Lenient{"2025-03-05T14:07:09.1234567Z", "2025-03-05T14:07:09.1234567+00:00"},
                      Lenient{"2025-03-05T14:07:09Z", "2025-03-05T14:07:09.0000000+00:00"},
                      Lenient{"2025-03-05T14:07:09+07:00", "2025-03-05T14:07:09.0000000+07:00"},
                      Lenient{"2025-03-05T14:07:09.1+07:00", "2025-03-05T14:07:09.1000000+07:00"},
                      Lenient{"2025-03-05T14:07:09.123-07:00", "2025-03-05T14:07:09.1230000-07:00"},
                      Lenient{"2025-03-05T14:07:09.000001+07:00", "2025-03-05T14:07:09.0000010+07:00"},
                      Lenient{"2025-03-05T14:07:09.1234567-00:00", "2025-03-05T14:07:09.1234567+00:00"}));

class DateTimeRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTimeRefused, MalformedTextIsNotADate) {
    EXPECT_FALSE(DateTime::ParseRoundTrip(GetParam()).has_value()) << GetParam();
}

// The rows mostly take an accepted text and spoil one thing, so a failure points at a single rule.
// The last row has a sign where a digit belongs: a number reader that accepts signs would take
// +025 for the year 25.
INSTANTIATE_TEST_SUITE_P(Table, DateTimeRefused,
                         ::testing::Values("", "not a date", "2025-03-05",
                                           "2025-03-05T14:07:09.1234567",         // no offset
                                           "2025-03-05T14:07:09",                 // no offset
                                           "25-03-05T14:07:09.1234567+07:00",     // two-digit year
                                           "02025-03-05T14:07:09.1234567+07:00",  // five-digit year
                                           "2025-3-05T14:07:09.1234567+07:00",    // one-digit month
                                           "2025-03-5T14:07:09.1234567+07:00",    // one-digit day
                                           "2025-03-05T4:07:09.1234567+07:00",    // one-digit hour
                                           "2025-03-05T14:7:09.1234567+07:00",    // one-digit minute
                                           "2025-03-05T14:07:9.1234567+07:00",    // one-digit second
                                           "2025-03-05T14:07:09.12345678+07:00",  // eight fraction digits
                                           "2025-03-05T14:07:09.+07:00",          // dot without digits
                                           "2025-03-05T14:07:09.1234567+7:00",    // one-digit offset hour
                                           "2025-03-05T14:07:09.1234567+07",      // offset without minutes
                                           "2025-03-05T14:07:09.1234567+0700",    // offset without colon
                                           "2025-03-05T14:07:09.1234567+14:01",   // offset past 14:00
                                           "2025-03-05T14:07:09.1234567-15:00",   // offset past 14:00
                                           "2025-03-05T14:07:09.1234567+05:60",   // offset minute 60
                                           "0000-03-05T14:07:09.1234567+07:00",   // year 0
                                           "2025-00-05T14:07:09.1234567+07:00",   // month 0
                                           "2025-13-05T14:07:09.1234567+07:00",   // month 13
                                           "2025-03-00T14:07:09.1234567+07:00",   // day 0
                                           "2025-04-31T14:07:09.1234567+07:00",   // April 31
                                           "2025-02-29T14:07:09.1234567+07:00",   // not a leap year
                                           "1900-02-29T14:07:09.1234567+07:00",   // century, not leap
                                           "2025-03-05T24:00:00.0000000+07:00",   // hour 24
                                           "2025-03-05T14:60:09.1234567+07:00",   // minute 60
                                           "2025-03-05T14:07:60.1234567+07:00",   // leap second
                                           "2025-03-05 14:07:09.1234567+07:00",   // space for T
                                           "2025-03-05t14:07:09.1234567+07:00",   // lower-case t
                                           "2025-03-05T14:07:09.1234567z",        // lower-case z
                                           "2025/03/05T14:07:09.1234567+07:00",   // other separators
                                           " 2025-03-05T14:07:09.1234567+07:00",  // leading space
                                           "2025-03-05T14:07:09.1234567+07:00 ",  // trailing space
                                           "2025-03-05T14:07:09.1234567+07:00x",  // trailing junk
                                           "2025-03-05T14:07:09.1234567Z+07:00",  // two offsets
                                           "2025-03-05T14:07:09.12a4567+07:00",   // letter in fraction
                                           "+025-03-05T14:07:09.1234567+07:00"));

TEST(DateTime, EmbeddedNulIsTrailingJunk) {
    std::string text = "2025-03-05T14:07:09.1234567+07:00";
    // The text is now 34 characters long, with the zero last. It is passed as a std::string
    // because a plain C string would end before that zero, so the table above could not hold this
    // case.
    text += '\0';
    EXPECT_FALSE(DateTime::ParseRoundTrip(text).has_value());
}

TEST(DateTime, FromLocalRefusesFieldsOutOfRange) {
    // The arguments are year, month, day, hour, minute, second, fraction ticks and offset minutes.
    // The fraction may go up to kTicksPerSecond - 1, and an offset of 841 minutes is one past
    // 14:00.
    EXPECT_TRUE(DateTime::FromLocal(2024, 2, 29, 0, 0, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromLocal(2024, 2, 30, 0, 0, 0, 0, 0));
    EXPECT_FALSE(DateTime::FromLocal(2024, 1, 1, 0, 0, 0, engine::kTicksPerSecond, 0));
    EXPECT_FALSE(DateTime::FromLocal(2024, 1, 1, 0, 0, 0, -1, 0));
    EXPECT_FALSE(DateTime::FromLocal(2024, 1, 1, 0, 0, 0, 0, 841));
}

// The day count is taken from the difference of two readings: whole days
// truncated toward zero, whatever offsets the readings were made in.
TEST(DateTime, DifferencesAreBetweenInstantsAndCountWholeDaysExactly) {
    auto start = *DateTime::ParseRoundTrip("2025-03-05T14:07:09.1234567+07:00");
    EXPECT_EQ((start + Duration::FromHours(23) - start).WholeDays(), 0);
    EXPECT_EQ((start + Duration::FromHours(24) - start).WholeDays(), 1);
    // Compared without a tolerance: 24 hours must come out as exactly 1.0.
    EXPECT_EQ((start + Duration::FromHours(24) - start).TotalDays(), 1.0);
    // One tick short of a day counts as no day, so the count is not rounded to the nearest.
    EXPECT_EQ((start + Duration::FromHours(24) - Duration::FromTicks(1) - start).WholeDays(), 0);
    EXPECT_EQ((start + Duration::FromHours(36) - start).TotalDays(), 1.5);
    // -47 hours is about -1.96 days; truncating toward zero gives -1, where rounding down would
    // give -2.
    EXPECT_EQ((start - Duration::FromHours(47) - start).WholeDays(), -1);

    // The same moment written in another offset is no time apart.
    auto elsewhere = *DateTime::ParseRoundTrip("2025-03-05T07:07:09.1234567Z");
    EXPECT_EQ((elsewhere - start).Ticks(), 0);
    auto nextDayFarWest = *DateTime::ParseRoundTrip("2025-03-05T19:07:09.1234567-12:00");
    // 19:07 at -12:00 is 07:07 UTC on 6 March, exactly 24 hours after the start, although both
    // texts carry the date 5 March.
    EXPECT_EQ((nextDayFarWest - start).WholeDays(), 1);
}

}  // namespace
