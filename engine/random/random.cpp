/*
 * Forwards to one generator shared by the whole process, so a draw by one caller shifts the
 * numbers that later callers get.
 */
#include "engine/random/random.hpp"

namespace engine {

RandomGenerator& Random::Generator() {
    static RandomGenerator generator;
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    Generator().Seed(seed);
}

void Random::Reset() {
    Generator().Seed(RandomGenerator::kDefaultSeed);
}

int Random::Range(int first, int secondExclusive) {
    return Generator().Range(first, secondExclusive);
}

float Random::Range(float a, float b) {
    return Generator().Range(a, b);
}

float Random::Value() {
    return Generator().Value();
}

}  // namespace engine
