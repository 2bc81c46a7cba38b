#include "engine/storage/internal/key_value_table.hpp"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

// Floats compare by bit pattern so that storing NaN again, or -0 over +0,
// counts as what it is: no change, and a change.
bool SameValue(const KeyValue& a, const KeyValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

const KeyValue* KeyValueTable::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

bool KeyValueTable::Set(std::string_view key, KeyValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
        return true;
    }
    if (SameValue(it->second, value)) return false;
    it->second = std::move(value);
    return true;
}

bool KeyValueTable::Erase(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool KeyValueTable::Clear() {
    if (entries_.empty()) return false;
    entries_.clear();
    return true;
}

}  // namespace engine
