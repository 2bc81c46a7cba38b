#include "engine/random/random_generator.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Any odd increment selects a stream; one fixed stream is enough here.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    state_ = 0;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t RandomGenerator::NextU32() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

std::uint32_t RandomGenerator::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift with rejection of the short first interval: unbiased
    // and usually a single draw.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int RandomGenerator::Range(int first, int secondExclusive) {
    // Spans are worked in 64 bits: INT_MIN..INT_MAX does not fit in an int.
    std::int64_t a = first;
    std::int64_t b = secondExclusive;
    if (a == b) return first;
    if (a < b) return static_cast<int>(a + Below(static_cast<std::uint32_t>(b - a)));
    return static_cast<int>(a - Below(static_cast<std::uint32_t>(a - b)));
}

float RandomGenerator::Range(float a, float b) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1
    // reachable.
    double u = static_cast<double>(NextU32() >> 8) / 16777215.0;
    if (u == 1.0) return b;
    auto r = static_cast<float>(a + (static_cast<double>(b) - a) * u);
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

}  // namespace engine
