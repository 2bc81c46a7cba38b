/*
 * Holds the JSON steps that need no value type: number conversion, parsing, dumping and logging.
 * Parse turns the library's exceptions into an empty result, and ShortText quotes values through
 * Dump.
 */
#include "engine/serial/json_support.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/serial/number_text.hpp"

namespace engine::json_detail {

double WidenedFloat(float value) {
    // Infinities and NaN skip the text round trip and are left for NumberOrNull to handle.
    if (!std::isfinite(value)) return static_cast<double>(value);
    return ParseDouble(FormatFloat(value)).value_or(static_cast<double>(value));
}

std::optional<float> NarrowedToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from here
    // on a double rounds to infinity.
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    double magnitude = std::abs(value);
    if (magnitude <= kMax) return static_cast<float>(value);
    // Values just past the largest float are clamped to it with their sign kept, so its shortest
    // text, 3.4028235e38, reads back.
    if (magnitude < kRoundsToInfinity) return static_cast<float>(std::copysign(kMax, value));
    // NaN fails both comparisons and ends here too, along with infinities and values such as 1e39.
    return std::nullopt;
}

nlohmann::ordered_json NumberOrNull(double value) {
    if (std::isfinite(value)) return value;
    Log::Warning("JSON has no form for " + FormatFloat(value) + "; written as null");
    return nullptr;
}

std::string ShortText(const nlohmann::ordered_json& json) {
    std::string text = Dump(json);
    constexpr std::size_t kShown = 40;
    // The cut counts bytes, so 41 or more become the first 40 plus "...".
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view typeName) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& e) {
        ReadError error;
        error.problem = std::string("malformed JSON: ") + e.what();
        LogRefused(typeName, error);
        return std::nullopt;
    }
}

std::string Dump(const nlohmann::ordered_json& json) {
    // An indent of -1 gives compact text; the replace handler substitutes invalid UTF-8, where the
    // default one would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LogRefused(std::string_view typeName, const ReadError& error) {
    Log::Warning("JSON value " + std::string(typeName) + " refused: " + error.Describe());
}

void LogNamelessEnum(std::string_view typeName, long long value) {
    Log::Error("JSON value: " + std::string(typeName) + " value " + std::to_string(value) +
               " has no member name and will not read back");
}

}  // namespace engine::json_detail
