/*
 * Renders a parameter's variant as a type name or as text, testing string, then int, and taking
 * double as the rest, so a further alternative in Value needs a branch in both functions.
 */
#include "game/telemetry/my_param.hpp"

#include "engine/serial/number_text.hpp"

std::string MyParam::GetValueType() const {
    if (std::holds_alternative<std::string>(value)) return "System.String";
    if (std::holds_alternative<int>(value)) return "System.Int32";
    return "System.Double";
}

std::string MyParam::GetValueText() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return engine::FormatInteger(*number);
    return engine::FormatFloat(std::get<double>(value));
}
