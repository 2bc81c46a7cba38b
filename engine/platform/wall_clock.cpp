/*
 * Answers time queries from two optional overrides and falls back to the system for whichever is
 * empty. The instant and the offset are held separately, so a test can fix one while the other
 * stays live.
 */
#include "engine/platform/wall_clock.hpp"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {
namespace {

struct State {
    std::optional<Instant> now;
    std::optional<int> offsetMinutes;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

Instant WallClock::SystemNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // floor rounds toward the past before 1970 as well, where a plain cast would round toward
    // zero.
    auto since = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return Instant::FromTicks(since.count());
}

int WallClock::SystemLocalOffsetMinutes() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    // tm_gmtoff counts seconds east of UTC, so +07:00 gives 25200 / 60 = 420.
    return static_cast<int>(local.tm_gmtoff / 60);
}

Instant WallClock::Now() {
    return state().now ? *state().now : SystemNow();
}

int WallClock::LocalOffsetMinutes() {
    return state().offsetMinutes ? *state().offsetMinutes : SystemLocalOffsetMinutes();
}

void WallClock::Set(Instant now) {
    state().now = now;
}

void WallClock::Advance(Duration by) {
    state().now = Now() + by;
}

void WallClock::SetLocalOffsetMinutes(int minutes) {
    state().offsetMinutes = minutes;
}

void WallClock::UseSystem() {
    state() = State{};
}

}  // namespace engine
