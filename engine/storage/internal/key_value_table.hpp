#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using KeyValue = std::variant<int, float, std::string>;

// The entries behind every store. Each mutation reports whether it changed
// anything, so a persistent store writes only when there is something new.
class KeyValueTable {
public:
    using Entries = std::map<std::string, KeyValue, std::less<>>;

    const KeyValue* Find(std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const KeyValue* v = Find(key);
        if (v == nullptr) return defaultValue;
        if (const T* typed = std::get_if<T>(v)) return *typed;
        return defaultValue;
    }

    bool Set(std::string_view key, KeyValue value);
    bool Erase(std::string_view key);
    bool Clear();

    const Entries& All() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace engine
