#include <algorithm>
#include <array>
#include <cmath>

#include "engine/random/random.hpp"

namespace engine {
namespace {

// The lattice permutation, shuffled once from a fixed seed so the noise field
// is the same in every run and on every platform; doubled to skip wrapping.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
        RandomGenerator shuffle(0x5EEDu);
        for (std::uint32_t i = 255; i > 0; --i) std::swap(p[i], p[shuffle.Below(i + 1)]);
        std::array<std::uint8_t, 512> doubled{};
        for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
        return doubled;
    }();
    return table;
}

double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Eight gradient directions; the diagonals keep the output spread close to
// [-1, 1] so that mapping to [0, 1] uses the range well.
double Gradient(std::uint8_t hash, double x, double y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// Splits a coordinate into its lattice cell (modulo 256, exact for any finite
// value without an out-of-range integer conversion) and its place in the cell.
void Cell(double v, int& cell, double& frac) {
    double whole = std::floor(v);
    frac = v - whole;
    double wrapped = std::fmod(whole, 256.0);
    if (wrapped < 0) wrapped += 256.0;
    cell = static_cast<int>(wrapped);
}

}  // namespace

float Random::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = Permutation();
    int xi, yi;
    double xf, yf;
    Cell(x, xi, xf);
    Cell(y, yi, yf);
    const double u = Fade(xf);
    const double v = Fade(yf);
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const double n = Lerp(Lerp(Gradient(p[a], xf, yf), Gradient(p[b], xf - 1, yf), u),
                          Lerp(Gradient(p[a + 1], xf, yf - 1), Gradient(p[b + 1], xf - 1, yf - 1), u), v);
    return std::clamp(static_cast<float>((n + 1.0) * 0.5), 0.0f, 1.0f);
}

}  // namespace engine
