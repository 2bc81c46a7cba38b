/*
 * Keeps the table in memory and moves it to and from one file. Opening resolves a link, then loads
 * the text, and either step may turn saving off for the store's lifetime. Setters change the table
 * and raise a dirty flag; a flush encodes the whole table, lowers the flag and holds a handle to
 * the queued write. The handle's outcome is collected by a later call, which raises the flag again
 * if the write failed.
 */
#include "engine/storage/file_key_value_store.hpp"

#include <optional>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file_write.hpp"
#include "engine/storage/key_value_file_format.hpp"
#include "engine/storage/saved_file.hpp"

namespace engine {

// target_ starts as a copy of file_, which is declared first and so already built. When the link
// cannot be followed, loading is skipped and the table stays empty.
FileKeyValueStore::FileKeyValueStore(std::filesystem::path folder, std::string fileName)
    : file_(folder / fileName), target_(file_) {
    if (FollowLink()) Load();
}

FileKeyValueStore::~FileKeyValueStore() {
    // Waits for the last write and tries pending changes once more; a failure here can only be
    // logged.
    Flush();
}

std::filesystem::path FileKeyValueStore::TemporaryPath() const {
    return TemporaryPathFor(target_);
}

bool FileKeyValueStore::FollowLink() {
    std::error_code ec;
    // A missing file is not a link, so target_ stays equal to file_ and the first write creates
    // it.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file_, ec))) return true;
    // canonical fails unless the whole chain exists, which is how a link leading nowhere is found.
    std::filesystem::path followed = std::filesystem::canonical(file_, ec);
    if (ec) {
        std::error_code ignored;
        const std::filesystem::path to = std::filesystem::read_symlink(file_, ignored);
        LeaveAsItIs("is a link to " + to.string() + ", which cannot be followed (" + ec.message() + ")");
        return false;
    }
    target_ = std::move(followed);
    return true;
}

void FileKeyValueStore::Load() {
    // Another store of the same file may still be writing it: the read waits
    // for what it leaves, and never takes its temporary file for an
    // interrupted write.
    const SavedFileRead read = ReadSavedFile(target_, kMostFileBytes, "key-value store");
    switch (read.found) {
        case SavedFileRead::Found::Missing:
            // No file yet is no error: the table is empty and saving stays on.
            return;
        case SavedFileRead::Found::NotAFile:
            SetAside("not a regular file");
            return;
        case SavedFileRead::Found::Unreadable:
            LeaveAsItIs(read.problem);
            return;
        case SavedFileRead::Found::Text:
            break;
    }

    auto decoded = key_value_file_format::Decode(read.text);
    if (decoded.status == key_value_file_format::DecodeStatus::Ok) {
        table_ = std::move(decoded.table);
        return;
    }
    SetAside(decoded.problem);
}

void FileKeyValueStore::SetAside(const std::string& problem) {
    std::string why;
    // Moves the linked file, not the link. On success saving stays on, so the next write starts a
    // new file under the old name.
    const std::optional<std::filesystem::path> aside = SetFileAside(target_, why);
    if (!aside) {
        // With the damaged file still in place, any write would replace it.
        persisting_ = false;
        problem_ = problem + "; it could not be set aside (" + why + ")";
        Log::Error("key-value store " + file_.string() + ": " + problem_ +
                   ", so the store runs without saving");
        return;
    }
    Log::Error("key-value store " + file_.string() + ": " + problem + "; kept as " + aside->string() +
               ", starting empty");
}

void FileKeyValueStore::LeaveAsItIs(const std::string& problem) {
    persisting_ = false;
    problem_ = problem;
    Log::Error("key-value store " + file_.string() + ": " + problem +
               "; running without saving so that it is left as it is");
}

FileWrite FileKeyValueStore::QueueWrite() {
    // Lowered before the outcome is known, so that a change made during the write raises it again
    // and is not taken as saved.
    dirty_ = false;
    return FileWriter::Queue(target_, TemporaryPath(), key_value_file_format::Encode(table_));
}

void FileKeyValueStore::CollectLastWrite() {
    switch (lastWrite_.outcome()) {
        case FileWrite::Outcome::None:
        case FileWrite::Outcome::Waiting:
            // The handle is kept, so a later call can still collect the outcome.
            return;
        case FileWrite::Outcome::Written:
        // Another store of the same file wrote over it: the file is theirs now.
        case FileWrite::Outcome::Replaced:
            if (lastWriteFailed_) Log::Info("key-value store: saved again to " + file_.string());
            lastWriteFailed_ = false;
            problem_.clear();
            break;
        case FileWrite::Outcome::Failed:
            // The table still holds the changes, so raising the flag is enough to have them
            // written again.
            dirty_ = true;
            problem_ = lastWrite_.error();
            // Once per failing spell: every frame writes again.
            if (!lastWriteFailed_)
                Log::Error("key-value store: " + problem_ + "; changes kept for the next save");
            lastWriteFailed_ = true;
            break;
    }
    // Emptied so that one outcome is counted once; a second call finds None and does nothing.
    lastWrite_ = {};
}

void FileKeyValueStore::FlushInBackground() {
    // Comes first, so a write found failed here is queued again in the same call.
    CollectLastWrite();
    // One write of ours at a time: while one is waiting or under way, later
    // changes gather in memory and go whole in the next, so a run of changed
    // frames encodes the table once per write, not once per frame.
    if (dirty_ && persisting_ && !lastWrite_.pending()) lastWrite_ = QueueWrite();
}

bool FileKeyValueStore::Flush() {
    // Waits before looking at the flag, since an earlier write may fail and raise it; that failure
    // is then retried once below.
    lastWrite_.Wait();
    CollectLastWrite();
    if (dirty_ && persisting_) {
        lastWrite_ = QueueWrite();
        lastWrite_.Wait();
        CollectLastWrite();
    }
    // With saving off, this is true only while nothing has changed.
    return !dirty_;
}

// The caller reports a failure in its own words.
bool FileKeyValueStore::SaveNow() {
    if (!persisting_) return false;
    CollectLastWrite();
    // Replaces the handle even if an earlier write is pending. Its outcome is no longer needed, as
    // this text holds the whole table.
    lastWrite_ = QueueWrite();
    lastWrite_.Wait();
    // Handled here and not by CollectLastWrite, which would log the failure. The raised flag
    // leaves the changes to the next flush.
    if (lastWrite_.failed()) {
        dirty_ = true;
        problem_ = lastWrite_.error();
        lastWrite_ = {};
        return false;
    }
    // Clears the old problem and ends a failing spell.
    CollectLastWrite();
    return true;
}

int FileKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return table_.Get(key, defaultValue);
}

float FileKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return table_.Get(key, defaultValue);
}

std::string FileKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return table_.Get(key, std::string(defaultValue));
}

void FileKeyValueStore::SetInt(std::string_view key, int value) {
    // Only a change reported by the table raises the flag, so a call that changes nothing causes
    // no write, nor does it lower a flag already raised.
    Mark(table_.Set(key, value));
}

void FileKeyValueStore::SetFloat(std::string_view key, float value) {
    Mark(table_.Set(key, value));
}

void FileKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Mark(table_.Set(key, std::string(value)));
}

bool FileKeyValueStore::HasKey(std::string_view key) const {
    return table_.Find(key) != nullptr;
}

void FileKeyValueStore::DeleteKey(std::string_view key) {
    Mark(table_.Erase(key));
}

void FileKeyValueStore::DeleteAll() {
    // Deletion reaches the file like any other change, with the next whole table written.
    Mark(table_.Clear());
}

}  // namespace engine
