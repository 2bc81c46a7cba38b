/*
 * Keeps the entries in a KeyValueTable and nowhere else. Each call maps to one table operation,
 * and the changed-or-not results of Set, Erase and Clear are dropped, as there is no file to bring
 * up to date.
 */
#include "engine/storage/memory_key_value_store.hpp"

namespace engine {

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return table_.Get(key, defaultValue);
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return table_.Get(key, defaultValue);
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // Get must be asked for std::string, the type KeyValue holds; std::get_if does not compile for
    // a string_view.
    return table_.Get(key, std::string(defaultValue));
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    table_.Set(key, value);
}

void MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
    table_.Set(key, value);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    table_.Set(key, std::string(value));
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return table_.Find(key) != nullptr;
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    table_.Erase(key);
}

void MemoryKeyValueStore::DeleteAll() {
    table_.Clear();
}

}  // namespace engine
