#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serial/record.hpp"

namespace engine {

namespace serial_detail {

template <SerialInteger T>
constexpr std::string_view IntegerTypeName() {
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1) return "byte";
        if constexpr (sizeof(T) == 2) return "short";
        if constexpr (sizeof(T) == 4) return "int";
        if constexpr (sizeof(T) == 8) return "long";
    } else {
        if constexpr (sizeof(T) == 1) return "unsignedByte";
        if constexpr (sizeof(T) == 2) return "unsignedShort";
        if constexpr (sizeof(T) == 4) return "unsignedInt";
        if constexpr (sizeof(T) == 8) return "unsignedLong";
    }
}

std::string Capitalised(std::string_view name);

}  // namespace serial_detail

// The name of a value's type as stored texts know it: the element name of a
// list item in XML, and the kind named in read diagnostics.
//
//   bool "boolean"; int8 "byte"; uint8 "unsignedByte"; int16 "short";
//   uint16 "unsignedShort"; int32 "int"; uint32 "unsignedInt"; int64 "long";
//   uint64 "unsignedLong"; float "float"; double "double"; std::string "string";
//   an enumeration its EnumNames kTypeName; a record its kRecordName;
//   a list "ArrayOf" + the capitalised item name ("ArrayOfInt", "ArrayOfQuestSaved").
template <SerialValue T>
std::string SerialTypeName() {
    if constexpr (std::same_as<T, bool>) {
        return "boolean";
    } else if constexpr (SerialInteger<T>) {
        return std::string(serial_detail::IntegerTypeName<T>());
    } else if constexpr (std::same_as<T, float>) {
        return "float";
    } else if constexpr (std::same_as<T, double>) {
        return "double";
    } else if constexpr (std::same_as<T, std::string>) {
        return "string";
    } else if constexpr (NamedEnum<T>) {
        return std::string(EnumNames<T>::kTypeName);
    } else if constexpr (Record<T>) {
        return std::string(T::kRecordName);
    } else {
        return "ArrayOf" + serial_detail::Capitalised(SerialTypeName<typename T::value_type>());
    }
}

}  // namespace engine
