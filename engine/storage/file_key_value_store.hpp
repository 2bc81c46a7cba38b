#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/key_value_store.hpp"
#include "engine/storage/key_value_table.hpp"

namespace engine {

// A store kept in one file inside a folder (normally the persistent data
// folder). Changes stay in memory until Flush, which the frame loop calls at
// the end of every frame and the destructor calls once more; Flush writes only
// when something changed.
//
// A write goes to "<file>.tmp" in the same folder, is synced to disk and then
// renamed over the file, and the folder is synced, so the file always holds
// the last complete state: a crash leaves either the old file or the new one.
// A leftover temporary file is never read; it is removed at opening.
//
// A file that cannot be read as a store (damaged, or not ours) is reported in
// the log and renamed to "<file>.damaged-<n>" (the first free n from 1), and the
// store starts empty. If the file can be neither read nor set aside, the store
// runs in memory only rather than write over it.
class FileKeyValueStore final : public KeyValueStore {
public:
    static constexpr const char* kDefaultFileName = "prefs.kv";

    explicit FileKeyValueStore(std::filesystem::path folder, std::string fileName = kDefaultFileName);
    ~FileKeyValueStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Flush() override;

    bool HasPendingChanges() const { return dirty_; }
    // False when an existing file could be neither read nor set aside.
    bool IsPersisting() const { return persisting_; }
    const std::filesystem::path& FilePath() const { return file_; }
    std::filesystem::path TemporaryPath() const;

private:
    void Load();
    void SetAside(const std::string& problem);
    void Mark(bool changed) { dirty_ = dirty_ || changed; }

    std::filesystem::path file_;
    KeyValueTable table_;
    bool dirty_ = false;
    bool persisting_ = true;
    bool lastWriteFailed_ = false;
};

}  // namespace engine
