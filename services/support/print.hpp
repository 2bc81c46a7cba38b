#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// Small pieces for writing call records as readable text.
namespace services::print {

struct Quoted {
    std::string_view text;
};

inline std::ostream& operator<<(std::ostream& out, Quoted q) {
    return out << '"' << q.text << '"';
}

inline const char* Bool(bool value) {
    return value ? "true" : "false";
}

inline void Optional(std::ostream& out, const std::optional<std::string>& text) {
    if (text)
        out << Quoted{*text};
    else
        out << "null";
}

// A value that holds text, a number or a flag; text is quoted so that "1" and 1 read apart.
template <class... Ts>
void Value(std::ostream& out, const std::variant<Ts...>& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                out << Quoted{v};
            else if constexpr (std::is_same_v<T, bool>)
                out << Bool(v);
            else
                out << v;
        },
        value);
}

template <class V>
void Pairs(std::ostream& out, const std::vector<std::pair<std::string, V>>& pairs) {
    out << '{';
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i) out << ", ";
        out << Quoted{pairs[i].first} << ": ";
        if constexpr (std::is_same_v<V, std::string>)
            out << Quoted{pairs[i].second};
        else
            Value(out, pairs[i].second);
    }
    out << '}';
}

}  // namespace services::print
