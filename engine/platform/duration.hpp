/*
 * Fixes the 100 ns tick as the unit of time and builds two integer types on it, a span and a point
 * on the UTC line. Subtracting two points yields a span and a span shifts a point, while adding
 * two points does not compile. Both types hold one signed 64-bit count, so sums and comparisons
 * are exact, and floating point enters only in the Total functions.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// 100 ns ticks: the finest step of the round-trip date-time text, so seven
// fractional digits survive formatting and parsing exactly.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// The products are worked in 64 bits because kTicksPerSecond already has that type; a day is
// 864'000'000'000 ticks, far beyond a 32-bit int.
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// A signed span of wall-clock time.
class Duration {
public:
    constexpr Duration() = default;
    static constexpr Duration FromTicks(std::int64_t ticks) { return Duration(ticks); }
    static constexpr Duration FromSeconds(std::int64_t seconds) {
        return Duration(seconds * kTicksPerSecond);
    }
    static constexpr Duration FromMinutes(std::int64_t minutes) {
        return Duration(minutes * kTicksPerMinute);
    }
    static constexpr Duration FromHours(std::int64_t hours) { return Duration(hours * kTicksPerHour); }
    // The product must fit in 64 bits, which leaves room for about 10.6 million days either way.
    static constexpr Duration FromDays(std::int64_t days) { return Duration(days * kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Whole days, truncated toward zero, computed exactly on ticks.
    constexpr std::int64_t WholeDays() const { return ticks_ / kTicksPerDay; }
    // Keeps the fraction that WholeDays drops: 36 hours give 1.5 here and 1 there, and -36 hours
    // give -1.5 and -1.
    constexpr double TotalDays() const {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerDay);
    }
    constexpr double TotalHours() const {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerHour);
    }
    constexpr double TotalSeconds() const {
        return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond);
    }

    constexpr Duration operator-() const { return Duration(-ticks_); }
    friend constexpr Duration operator+(Duration a, Duration b) { return Duration(a.ticks_ + b.ticks_); }
    friend constexpr Duration operator-(Duration a, Duration b) { return Duration(a.ticks_ - b.ticks_); }
    friend constexpr auto operator<=>(Duration, Duration) = default;

private:
    // Private and explicit, so a bare number becomes a span only through a factory that names its
    // unit.
    constexpr explicit Duration(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// A point on the UTC time line, in ticks since 1970-01-01T00:00:00Z.
class Instant {
public:
    constexpr Instant() = default;
    static constexpr Instant FromTicks(std::int64_t ticks) { return Instant(ticks); }
    constexpr std::int64_t Ticks() const { return ticks_; }

    friend constexpr Instant operator+(Instant a, Duration d) { return Instant(a.ticks_ + d.Ticks()); }
    friend constexpr Instant operator-(Instant a, Duration d) { return Instant(a.ticks_ - d.Ticks()); }
    friend constexpr Duration operator-(Instant a, Instant b) {
        return Duration::FromTicks(a.ticks_ - b.ticks_);
    }
    friend constexpr auto operator<=>(Instant, Instant) = default;

private:
    constexpr explicit Instant(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace engine
