#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

// The economy's counters add amounts that content or the player's play
// supply, with no bound: `value` + `amount` taken wide and held at the int
// range, where the int sum would overflow (undefined) and wrap a full wallet
// to a debt.
inline int AddSaturated(int value, long long amount) {
    return static_cast<int>(std::clamp(static_cast<long long>(value) + amount,
                                       static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// The whole part of `value` held at the int range (NaN gives 0): converting a
// float beyond that range is undefined.
inline int WholeSaturated(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (value >= kLimit) return INT_MAX;
    if (value <= -kLimit) return INT_MIN;
    return static_cast<int>(value);
}
