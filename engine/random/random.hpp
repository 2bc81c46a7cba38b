#pragma once

#include <cstdint>

#include "engine/random/random_generator.hpp"

namespace engine {

// The engine's one seeded random source, shared by the game and by the
// engine's own users of chance (tween shakes). Until seeded it starts from
// RandomGenerator::kDefaultSeed, so an unseeded run is repeatable too.
// Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Back to the default seed.
    static void Reset();

    // See RandomGenerator::Range for the bounds.
    static int Range(int first, int secondExclusive);
    static float Range(float a, float b);
    static float Value();

    // Smooth gradient noise over the plane, in [0, 1]; the same point always
    // gives the same value and the seed does not affect it. Non-finite
    // coordinates give 0.5.
    static float PerlinNoise(float x, float y);

    static RandomGenerator& Generator();
};

}  // namespace engine
