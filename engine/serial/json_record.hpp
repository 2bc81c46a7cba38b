#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/record.hpp"

// Records, lists and scalars as JSON, from the same descriptions the XML codec
// uses. A record is an object whose members follow the declared field order
// (ordered_json keeps it); a list is an array; an enumeration is its numeric
// value, the form the game's JSON texts use.
//
// Reading: member names match exactly; unknown members are ignored; a missing
// member, or one holding null, keeps the field's default. The whole value is
// refused (none, with a log line) when the text is not JSON, nests deeper than
// json_detail::kMaxJsonDepth levels, or any value has the wrong shape: a
// string where a number belongs, a fraction or an out-of-range number for an
// integer, an integer that is no member of its enumeration. Nothing is thrown
// out of these helpers.
namespace engine {

using OrderedJson = nlohmann::ordered_json;

template <SerialValue T>
OrderedJson ToJson(const T& value);

template <SerialValue T>
std::optional<T> FromJson(const OrderedJson& json);

// Compact text: no white space between tokens. Text that is not valid UTF-8
// is written with U+FFFD in place of the broken bytes.
template <SerialValue T>
std::string WriteJson(const T& value);

template <SerialValue T>
std::optional<T> ReadJson(std::string_view text);

}  // namespace engine

#include "engine/serial/internal/json_record_impl.hpp"
