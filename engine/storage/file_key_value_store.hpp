#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/storage/internal/key_value_table.hpp"
#include "engine/storage/key_value_store.hpp"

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
// A file whose text is not a store (damaged, or not ours) is reported in the
// log and renamed to "<file>.damaged-<n>" (the first free n from 1), and the
// store starts empty. A file that cannot be read whole (an I/O error, too
// little memory, larger than kMostFileBytes) may hold sound progress: it is
// left as it is and the store runs in memory only rather than write over it,
// as it does when a damaged file cannot be set aside.
//
// When the file is a symbolic link, reads and writes go to the file it leads
// to, so the link stays the player's; a link that leads nowhere is left alone
// and the store runs in memory only.
class FileKeyValueStore final : public KeyValueStore {
public:
    static constexpr const char* kDefaultFileName = "prefs.kv";
    // Far beyond any progress the game keeps: a larger file is not read.
    static constexpr std::uintmax_t kMostFileBytes = 64u << 20;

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
    // Writes the whole store now, changed or not: the proof, before anything is
    // played, that what is played can be kept. False when it could not be
    // written or the store runs in memory only; Problem() says why.
    bool SaveNow();

    bool HasPendingChanges() const { return dirty_; }
    // False when an existing file could not be read whole, or could be
    // neither read nor set aside.
    bool IsPersisting() const { return persisting_; }
    // The file as named; a link is written through to WrittenPath().
    const std::filesystem::path& FilePath() const { return file_; }
    const std::filesystem::path& WrittenPath() const { return target_; }
    std::filesystem::path TemporaryPath() const;
    // Why the last write failed, or why the store does not save at all; empty
    // while saving works.
    const std::string& Problem() const { return problem_; }

private:
    bool FollowLink();
    void Load();
    void SetAside(const std::string& problem);
    void LeaveAsItIs(const std::string& problem);
    bool Write();
    void Mark(bool changed) { dirty_ = dirty_ || changed; }

    std::filesystem::path file_;
    std::filesystem::path target_;
    KeyValueTable table_;
    bool dirty_ = false;
    bool persisting_ = true;
    bool lastWriteFailed_ = false;
    std::string problem_;
};

}  // namespace engine
