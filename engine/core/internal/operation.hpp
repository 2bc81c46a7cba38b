#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// The optional argument of an operation called by name (animation events carry
// one): a number, a text or a clip. Empty when the caller gives none.
using OperationArg = std::variant<std::monostate, int, float, std::string, AudioClip>;

namespace detail {

// Converts whatever the caller passed to the parameter type of the operation; a
// missing or mismatched argument becomes the parameter type's default value
// (for a clip, no clip, which plays nothing), so an event authored without a
// value still calls the operation.
// The result is a value: a parameter taken by reference binds to it for the call.
template <class P, class V = std::remove_cvref_t<P>>
V OperationArgAs(const OperationArg& arg) {
    if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else if constexpr (std::is_same_v<V, AudioClip>) {
        if (auto* c = std::get_if<AudioClip>(&arg)) return *c;
        return {};
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<V>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<V>(*f);
        return V{};
    } else {
        static_assert(std::is_same_v<V, std::string>,
                      "operations take no argument, a number, a text or a clip");
    }
}

}  // namespace detail

}  // namespace engine
