#pragma once

#include <cstdint>

namespace engine {

// A small permuted congruential generator (64-bit state, 32-bit output).
// Written out here rather than taken from the standard library so that one
// seed gives the same numbers on every compiler and platform.
class RandomGenerator {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x2545F4914F6CDD1DULL;

    explicit RandomGenerator(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    // Uniform in [0, bound); 0 when bound is 0.
    std::uint32_t Below(std::uint32_t bound);

    // The first bound is always a possible result and the second never is:
    // Range(2, 5) gives 2, 3 or 4; Range(5, 2) gives 5, 4 or 3; Range(3, 3)
    // gives 3.
    int Range(int first, int secondExclusive);
    // Uniform between the bounds with both included, in either order.
    float Range(float a, float b);
    // Uniform in [0, 1], both ends included.
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
