#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/serial/record.hpp"

// Numbers as stored text, never through the C locale, so a device set to a
// comma-decimal language reads and writes the same files as any other.
namespace engine {

template <SerialInteger T>
std::string FormatInteger(T value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 24 characters hold every 64-bit value
    return std::string(buffer, end);
}

// Shortest text that reads back to the same value; infinities and NaN as
// "INF", "-INF" and "NaN", the forms XML number types use.
std::string FormatFloat(float value);
std::string FormatFloat(double value);

// The whole text must be the number: an optional sign ('+' or '-') and
// decimal digits. Out-of-range values are refused, not clamped.
template <SerialInteger T>
std::optional<T> ParseInteger(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Decimal or exponent form with an optional sign, or "INF", "-INF", "NaN".
// Values beyond the type's range are refused.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

template <SerialFloat T>
std::optional<T> ParseFloating(std::string_view text) {
    if constexpr (std::same_as<T, float>) {
        return ParseFloat(text);
    } else {
        return ParseDouble(text);
    }
}

}  // namespace engine
