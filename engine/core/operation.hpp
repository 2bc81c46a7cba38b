#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// The optional argument of an operation called by name (animation events carry
// one). Empty when the caller gives none.
using OperationArg = std::variant<std::monostate, int, float, std::string>;

namespace detail {

// Converts whatever the caller passed to the parameter type of the operation; a
// missing or mismatched argument becomes the parameter type's default value,
// so an event authored without a value still calls the operation.
template <class P>
P OperationArgAs(const OperationArg& arg) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(*f);
        return V{};
    } else {
        static_assert(std::is_same_v<V, std::string>, "operations take no argument, a number or a string");
    }
}

}  // namespace detail

}  // namespace engine
