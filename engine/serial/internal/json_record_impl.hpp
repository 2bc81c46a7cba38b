/*
 * Turns values into JSON trees and back, choosing a branch by the value's type at compile time.
 * Write and Read recurse through lists directly, and through records by passing a FieldWriter or
 * FieldReader to the record's Describe, so one field list drives both directions. A failed Read
 * returns false and leaves its reason in a shared ReadError, to which the enclosing records and
 * lists add their steps. The public functions wrap this pair with parsing, dumping and the refusal
 * log.
 */
#pragma once

// Template part of json_record.hpp; include that header instead.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/serial/internal/json_support.hpp"
#include "engine/serial/internal/type_name.hpp"

namespace engine {

namespace json_detail {

// Declared ahead because FieldWriter calls Write for a field and Write uses FieldWriter for a
// record.
template <SerialValue T>
OrderedJson Write(const T& value);

struct FieldWriter {
    OrderedJson& object;

    template <class F>
    void operator()(std::string_view name, const F& field) {
        static_assert(SerialValue<F>,
                      "a described field must be a bool, number, std::string, enumeration "
                      "with EnumNames, record, or std::vector of these");
        // A new key goes to the end of an ordered object, so the order of calls in Describe
        // becomes the member order.
        object[std::string(name)] = Write(field);
    }
};

template <SerialValue T>
OrderedJson Write(const T& value) {
    if constexpr (std::same_as<T, bool> || SerialInteger<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, float>) {
        return NumberOrNull(WidenedFloat(value));
    } else if constexpr (std::same_as<T, double>) {
        return NumberOrNull(value);
    } else if constexpr (NamedEnum<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        // The number is still written after the log line, but Read will refuse it because it
        // checks membership too.
        if (!IsEnumMember(value)) LogNamelessEnum(EnumNames<T>::kTypeName, static_cast<long long>(number));
        return number;
    } else if constexpr (Record<T>) {
        OrderedJson object = OrderedJson::object();
        FieldWriter writer{object};
        // Describe only hands the fields to the writer, which reads them.
        const_cast<T&>(value).Describe(writer);
        return object;
    } else {
        OrderedJson array = OrderedJson::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    }
}

template <SerialValue T>
bool Read(const OrderedJson& json, T& value, ReadError& error);

struct FieldReader {
    const OrderedJson& object;
    ReadError& error;
    bool ok = true;

    template <class F>
    void operator()(std::string_view name, F& field) {
        static_assert(SerialValue<F>,
                      "a described field must be a bool, number, std::string, enumeration "
                      "with EnumNames, record, or std::vector of these");
        // Describe goes on calling for the remaining fields after a failure; skipping them keeps
        // the first error and its path intact.
        if (!ok) return;
        auto member = object.find(name);
        if (member == object.end() || member->is_null()) return;
        if (!Read(*member, field, error)) {
            // Steps are added from the inside out: a bad "count" in the third item of "quests"
            // ends up as "quests/[2]/count".
            error.Enter(name);
            ok = false;
        }
    }
};

template <SerialValue T>
bool Refuse(const OrderedJson& json, ReadError& error) {
    error.problem = ShortText(json) + " is not a valid " + SerialTypeName<T>();
    return false;
}

// The JSON integer as T, when it is one and fits.
template <SerialInteger T>
std::optional<T> IntegerOf(const OrderedJson& json) {
    // The unsigned test must come first: is_number_integer is also true for unsigned numbers, and
    // those above the int64 range would not survive get<std::int64_t>. A 300 meant for a uint8
    // fails in_range and yields none, and so does 3.0, which is stored as a float.
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    } else if (json.is_number_integer()) {
        auto number = json.get<std::int64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    }
    return std::nullopt;
}

template <SerialValue T>
bool Read(const OrderedJson& json, T& value, ReadError& error) {
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) return Refuse<T>(json, error);
        value = json.get<bool>();
        return true;
    } else if constexpr (SerialInteger<T>) {
        auto number = IntegerOf<T>(json);
        if (!number) return Refuse<T>(json, error);
        value = *number;
        return true;
    } else if constexpr (SerialFloat<T>) {
        // Integers count as numbers here, so 3 is accepted for a floating field.
        if (!json.is_number()) return Refuse<T>(json, error);
        double number = json.get<double>();
        if constexpr (std::same_as<T, float>) {
            auto narrowed = NarrowedToFloat(number);
            if (!narrowed) return Refuse<T>(json, error);
            value = *narrowed;
        } else {
            value = number;
        }
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) return Refuse<T>(json, error);
        value = json.get<std::string>();
        return true;
    } else if constexpr (NamedEnum<T>) {
        auto number = IntegerOf<std::underlying_type_t<T>>(json);
        // The number must fit the underlying type before the cast, or an oversized one could wrap
        // onto a real member.
        if (!number || !IsEnumMember(static_cast<T>(*number))) {
            error.problem = ShortText(json) + " is not a member of " + SerialTypeName<T>();
            return false;
        }
        value = static_cast<T>(*number);
        return true;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return Refuse<T>(json, error);
        FieldReader reader{json, error};
        value.Describe(reader);
        return reader.ok;
    } else {
        if (!json.is_array()) return Refuse<T>(json, error);
        using Item = typename T::value_type;
        // The array replaces whatever defaults the list held, so an empty array gives an empty
        // list.
        value.clear();
        for (const OrderedJson& element : json) {
            Item item{};
            // A null element becomes a default item instead of being dropped, so later items keep
            // their positions: [1,null,3] reads as 1, 0, 3 for integers.
            if (!element.is_null() && !Read(element, item, error)) {
                // Each earlier element added one item, so the current size is the index of the
                // failing one.
                error.Enter("[" + std::to_string(value.size()) + "]");
                return false;
            }
            value.push_back(std::move(item));
        }
        return true;
    }
}

}  // namespace json_detail

template <SerialValue T>
OrderedJson ToJson(const T& value) {
    return json_detail::Write(value);
}

template <SerialValue T>
std::optional<T> FromJson(const OrderedJson& json) {
    // Reading into a local value keeps a half-filled record from reaching the caller when a later
    // field is refused.
    T value{};
    json_detail::ReadError error;
    if (!json_detail::Read(json, value, error)) {
        json_detail::LogRefused(SerialTypeName<T>(), error);
        return std::nullopt;
    }
    return value;
}

template <SerialValue T>
std::string WriteJson(const T& value) {
    return json_detail::Dump(ToJson(value));
}

template <SerialValue T>
std::optional<T> ReadJson(std::string_view text) {
    auto json = json_detail::Parse(text, SerialTypeName<T>());
    // Parse has already logged its failure, so a second line is not needed.
    if (!json) return std::nullopt;
    return FromJson<T>(*json);
}

}  // namespace engine
