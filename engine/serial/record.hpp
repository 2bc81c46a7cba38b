#pragma once

#include <concepts>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A plain record describes itself once and every codec (XML, JSON) reads and
// writes it from that description:
//
//   struct MoneyData {
//       int point = 0;
//       bool isAdOn = false;
//       static constexpr std::string_view kRecordName = "MoneyData";
//       template <class V> void Describe(V& v) { v("point", point); v("isAdOn", isAdOn); }
//   };
//
// Describe names every stored field in declared order and does nothing else:
// codecs call it on records they only read from.
//
// An enumeration held by a record gives its type name and member names once:
//
//   template <> struct engine::EnumNames<QuestKind> {
//       static constexpr std::string_view kTypeName = "QuestKind";
//       static constexpr engine::EnumMember<QuestKind> kMembers[] = {
//           {QuestKind::None, "None"}, {QuestKind::QuestA, "QuestA"}};
//   };
namespace engine {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::kTypeName } -> std::convertible_to<std::string_view>;
    std::size(EnumNames<E>::kMembers);
};

namespace serial_detail {
// Stands in for a codec when checking that a type describes itself.
struct AnyField {
    template <class F>
    void operator()(std::string_view, F&) {}
};
}  // namespace serial_detail

template <class T>
concept Record = std::is_class_v<T> && std::default_initializable<T> && requires(T& record) {
    { T::kRecordName } -> std::convertible_to<std::string_view>;
    record.Describe(std::declval<serial_detail::AnyField&>());
};

// Integers of every width, but not bool nor the character types, which carry
// text rather than numbers.
template <class T>
concept SerialInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <class T>
concept SerialFloat = std::same_as<T, float> || std::same_as<T, double>;

template <class T>
struct IsSerialList : std::false_type {};
template <class T, class A>
struct IsSerialList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSerialValue : std::bool_constant<std::same_as<T, bool> || SerialInteger<T> || SerialFloat<T> ||
                                          std::same_as<T, std::string> || NamedEnum<T> || Record<T>> {};
template <class T, class A>
struct IsSerialValue<std::vector<T, A>> : IsSerialValue<T> {};

// Every kind a codec can carry: the scalar kinds, enumerations with names,
// records, and lists of any of these (lists of lists included).
template <class T>
concept SerialValue = IsSerialValue<T>::value;

template <NamedEnum E>
std::optional<std::string_view> EnumMemberName(E value) {
    for (const auto& member : EnumNames<E>::kMembers) {
        if (member.value == value) return member.name;
    }
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromMemberName(std::string_view name) {
    for (const auto& member : EnumNames<E>::kMembers) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumMemberName(value).has_value();
}

}  // namespace engine
