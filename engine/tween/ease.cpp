/*
 * Computes easing curves and names them. Evaluate pins both ends and passes only progress strictly
 * between 0 and 1 to Raw, which picks the formula, so the formulas need not be exact at the ends
 * or defined beyond them. The back and elastic curves leave the range 0 to 1 on their way, so
 * callers must not count on a result within it.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: InBack falls to about -0.1 near t = 0.42 before it
// rises.
constexpr double kBack = 1.70158;
// InOutBack halves the height of each half, so it needs a larger constant to keep its overshoot
// near 0.1 as well.
constexpr double kBackInOut = kBack * 1.525;
// One full swing for every 3 units of 10t, which is 0.3 of the progress; the in-out form swings
// once per 4.5 units of 20t, or 0.225.
constexpr double kElastic = 2.0 * kPi / 3.0;
constexpr double kElasticInOut = 2.0 * kPi / 4.5;

// Four parabolas joined where they touch 1. As n is d squared, the first reaches n / (d * d) = 1
// at t = 1/d. The second has its low point of 0.75 at 1.5/d and is back at 0.25 + 0.75 = 1 by 2/d;
// the later arcs are shallower in the same way. Changing n, d or an offset alone would make the
// curve jump.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In/out of a power curve: the in half is the curve squeezed, the out half its mirror.
double InOutPow(double t, double p) {
    // With p = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875. Both
    // halves come to 0.5 at the middle for any p.
    return t < 0.5 ? std::pow(2.0, p - 1.0) * std::pow(t, p) : 1.0 - std::pow(-2.0 * t + 2.0, p) / 2.0;
}

double Raw(Ease ease, double t) {
    switch (ease) {
        case Ease::Unset:
            // kDefaultEase must name a real curve; if it were Unset, this call would never end.
            return Raw(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2.0);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return InOutPow(t, 3.0);
        case Ease::InQuart:
            return std::pow(t, 4.0);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart:
            return InOutPow(t, 4.0);
        case Ease::InQuint:
            return std::pow(t, 5.0);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint:
            return InOutPow(t, 5.0);
        case Ease::InExpo:
            // Comes to 2^-10, about 0.001, at t = 0 rather than 0; Evaluate's pinned ends cover
            // that.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            // Needs t no greater than 1, or the root is of a negative number and gives NaN.
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
        case Ease::InElastic:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * kElastic) + 1.0;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * kElasticInOut)) /
                             2.0
                       : std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * kElasticInOut) /
                                 2.0 +
                             1.0;
        case Ease::InBack:
            return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this 1 - InBack(1 - t) written out.
            double u = t - 1.0;
            return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5
                       ? (std::pow(2.0 * t, 2.0) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2.0) * ((kBackInOut + 1.0) * (t * 2.0 - 2.0) + kBackInOut) +
                          2.0) /
                             2.0;
        case Ease::InBounce:
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height: t = 0.25 uses
            // OutBounce(0.5), t = 0.75 the same value mirrored about 0.5.
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that matches no case, which then moves linearly.
    return t;
}

}  // namespace

// NaN fails the first comparison and gives 0, as negative progress does.
double Evaluate(Ease ease, double t) {
    // The closed forms miss the endpoints by an ulp or more for several curves.
    if (!(t > 0.0)) return 0.0;
    if (t >= 1.0) return 1.0;
    return Raw(ease, t);
}

std::string_view EaseName(Ease ease) {
    static constexpr std::string_view names[] = {
        "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
        "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
        "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
        "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
        "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
    };
    // The names are looked up by enum value, so their order must follow the enum's. A negative
    // value turns into a huge index here and ends as "Unknown".
    auto i = static_cast<std::size_t>(ease);
    return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace engine
