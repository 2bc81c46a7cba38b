#pragma once

#include <string>
#include <string_view>

#include "engine/storage/key_value_store.hpp"

namespace engine {

// The game's entry to the current key-value store. Until a store is installed
// with Use, and again after it is released or destroyed, calls go to one
// process-wide in-memory store. Main thread only.
class Prefs {
public:
    // `store` must outlive its use; a store that is destroyed releases itself.
    static void Use(KeyValueStore& store);
    // Hands the facade back to the process-wide store if `store` is current.
    static void Release(KeyValueStore& store);
    static KeyValueStore& Current();
    static KeyValueStore& ProcessStore();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes pending changes now and waits for the disk, and for any write the
    // frames handed on before; returns false when they could not be written.
    static bool Save();
};

// Installs a store for its own lifetime (a launch of the game, a test's scene).
class ScopedPrefs {
public:
    explicit ScopedPrefs(KeyValueStore& store) : store_(store) { Prefs::Use(store); }
    ~ScopedPrefs() { Prefs::Release(store_); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace engine
