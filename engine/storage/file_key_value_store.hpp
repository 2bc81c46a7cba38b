#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/storage/file_writer.hpp"
#include "engine/storage/internal/key_value_table.hpp"
#include "engine/storage/key_value_store.hpp"

namespace engine {

// A store kept in one file inside a folder (normally the persistent data
// folder). Changes stay in memory until the end of the frame, where
// FlushInBackground hands the whole table, as text, to the writer thread
// (FileWriter) and the frame goes on: memory never waits on the disk. While
// the last table handed on is still being written, changes gather in memory
// and the next table carries them all. Flush, SaveNow and
// the destructor wait for the last write. Nothing is written when nothing
// changed.
//
// A write goes to "<file>.tmp" in the same folder, is synced to disk and then
// renamed over the file, and the folder is synced, so the file always holds
// the last complete state: a crash leaves either the old file or the new one.
// A leftover temporary file is never read; it is removed at opening, after
// any write of the file still under way has ended.
//
// A failed write is found at the next flush, on the thread that flushes: its
// changes are pending again and written again from that flush on, and the
// first failure of a failing spell is logged there.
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
    void FlushInBackground() override;
    // Writes the whole store now, changed or not, and waits: the proof, before
    // anything is played, that what is played can be kept. False when it could
    // not be written or the store runs in memory only; Problem() says why.
    bool SaveNow();

    // Changes not yet known to be on disk: unwritten, being written, or whose
    // write failed.
    bool HasPendingChanges() const { return dirty_ || lastWrite_.pending() || lastWrite_.failed(); }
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
    FileWrite QueueWrite();
    void CollectLastWrite();
    void Mark(bool changed) { dirty_ = dirty_ || changed; }

    std::filesystem::path file_;
    std::filesystem::path target_;
    KeyValueTable table_;
    bool dirty_ = false;  // changed since the table was last handed to be written
    FileWrite lastWrite_;
    bool persisting_ = true;
    bool lastWriteFailed_ = false;
    std::string problem_;
};

}  // namespace engine
