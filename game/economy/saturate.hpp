#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Counters of the economy records (turns, days) take values from authored
// content and stored text; a sum past the range of int stops at its end
// instead of wrapping to the other sign.
namespace Saturate {

inline int Add(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

inline int Subtract(int a, int b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - b;
    if (difference > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (difference < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(difference);
}

// The whole part of `value` as an int, held to the range of int (NaN gives 0):
// converting a float beyond that range is undefined.
inline int WholePart(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Saturate
