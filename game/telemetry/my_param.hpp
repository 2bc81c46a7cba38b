#pragma once

#include <string>
#include <variant>

// One analytics parameter. The kind of `value` decides what each service gets:
// the analytics service takes text and doubles only, attribution takes
// everything as text, the engine's analytics takes the value as it is.
class MyParam {
public:
    using Value = std::variant<std::string, int, double>;

    std::string name;
    Value value;

    MyParam(std::string name, Value value) : name(std::move(name)), value(std::move(value)) {}

    // The run-time type name of `value`: "System.String", "System.Int32" or "System.Double".
    std::string GetValueType() const;
    const Value& GetValue() const { return value; }
    // The value as text: numbers in the shortest form that reads back, with a
    // '.' whatever the device's language.
    std::string GetValueText() const;
};
