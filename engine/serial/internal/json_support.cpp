#include "engine/serial/internal/json_support.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/serial/number_text.hpp"

namespace engine::json_detail {

double WidenedFloat(float value) {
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
    if (magnitude < kRoundsToInfinity) return static_cast<float>(std::copysign(kMax, value));
    return std::nullopt;
}

nlohmann::ordered_json NumberOrNull(double value) {
    if (std::isfinite(value)) return value;
    Log::Warning("JSON has no form for " + FormatFloat(value) + "; written as null");
    return nullptr;
}

namespace {

constexpr std::size_t kShown = 40;

// True when brackets outside strings nest deeper than kMaxJsonDepth. One pass
// over the text, before the parser builds anything: a text of a hundred
// thousand brackets is refused without being walked, and the parser itself
// runs without a callback (whose bookkeeping is quadratic in a wide list).
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Appends `json` as Dump writes it, stopping soon after `out` grows past
// `limit`: a refused value is quoted by its start, whatever its size or depth.
// Every level adds a character before it descends, so the recursion is as
// shallow as the limit.
void AppendStart(const nlohmann::ordered_json& json, std::string& out, std::size_t limit) {
    if (!json.is_structured()) {
        out += Dump(json);
        return;
    }
    const bool object = json.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = json.begin(); it != json.end() && out.size() <= limit; ++it) {
        if (!first) out += ',';
        first = false;
        if (object) out += Dump(it.key()) + ':';
        AppendStart(*it, out, limit);
    }
    out += object ? '}' : ']';
}

}  // namespace

std::string ShortText(const nlohmann::ordered_json& json) {
    std::string text;
    AppendStart(json, text, kShown);
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view typeName) {
    ReadError error;
    if (NestsTooDeep(text)) {
        error.problem = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } else {
        try {
            return nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::ordered_json::exception& e) {
            error.problem = std::string("malformed JSON: ") + e.what();
        }
    }
    LogRefused(typeName, error);
    return std::nullopt;
}

std::string Dump(const nlohmann::ordered_json& json) {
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
