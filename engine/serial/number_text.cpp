/*
 * Turns floats and doubles into text and back through one template per direction, which the public
 * functions instantiate for each type. Infinities and NaN are matched by name before the standard
 * conversions are reached.
 */
#include "engine/serial/number_text.hpp"

#include <cmath>

namespace engine {
namespace {

template <class T>
std::string FormatShortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 32 characters hold the shortest form of every double
    return std::string(buffer, end);
}

template <class T>
std::optional<T> ParseShortest(std::string_view text) {
    if (text == "INF") return static_cast<T>(INFINITY);
    if (text == "-INF") return -static_cast<T>(INFINITY);
    if (text == "NaN") return static_cast<T>(NAN);
    // from_chars takes no leading plus, so "+1.5" is read as "1.5". A lone "+" and "+-1" stay
    // whole and are refused below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit: "1.5x" yields 1.5 but ends one
    // short, so it gives none.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFloat(float value) {
    return FormatShortest(value);
}
std::string FormatFloat(double value) {
    return FormatShortest(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseShortest<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseShortest<double>(text);
}

}  // namespace engine
