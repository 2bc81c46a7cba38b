#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's persistent settings and progress: integer, float and text entries
// under text keys. A key holds one kind at a time; reading it as another kind
// gives the caller's default, as reading a missing key does.
// Main thread only.
class KeyValueStore {
public:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    // A store that goes away while installed as the current one hands the facade
    // back to the process-wide store instead of leaving it dangling.
    virtual ~KeyValueStore();

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes pending changes durable and waits for them to be. Returns false
    // when they could not be written; they stay pending for the next call.
    virtual bool Flush() = 0;
    // Starts making pending changes durable without waiting for the disk; the
    // frame's end calls it. A write found failed keeps its changes pending for
    // the next call. A store whose writes never wait simply flushes.
    virtual void FlushInBackground() { Flush(); }
};

}  // namespace engine
