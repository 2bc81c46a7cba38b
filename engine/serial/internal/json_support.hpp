#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/internal/read_error.hpp"

// The parts of the JSON helpers that do not depend on the value type.
namespace engine::json_detail {

using serial_detail::ReadError;

// No record of the game nests beyond a handful of levels; a text nested deeper
// than this is refused as a whole before it is walked.
inline constexpr int kMaxJsonDepth = 64;

// A float as the double its shortest text names, so 0.1f is written as 0.1
// and not as 0.10000000149011612.
double WidenedFloat(float value);

// The float nearest to `value`, or none beyond the float range. The shortest
// text of the largest float reads as a double slightly above it.
std::optional<float> NarrowedToFloat(double value);

// JSON has no form for infinities and NaN; they are written as null.
nlohmann::ordered_json NumberOrNull(double value);

// The start of `json` as text, for a diagnostic; never more than a few dozen
// characters are written, whatever the value holds.
std::string ShortText(const nlohmann::ordered_json& json);

std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view typeName);
std::string Dump(const nlohmann::ordered_json& json);

void LogRefused(std::string_view typeName, const ReadError& error);
void LogNamelessEnum(std::string_view typeName, long long value);

}  // namespace engine::json_detail
