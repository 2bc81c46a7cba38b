#include "engine/storage/file_key_value_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file_write.hpp"
#include "engine/storage/key_value_file_format.hpp"

namespace engine {
namespace {

std::filesystem::path FirstFreeAsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
}

std::string TooLarge(std::uintmax_t most) {
    return "is larger than the " + std::to_string(most >> 20) + " MiB a store file may have";
}

// The whole file, or none with the reason. A stream read would end early at an
// I/O error or a failed allocation just as at the end of the file, and the
// sound progress it could not read would be taken for a damaged file.
std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::uintmax_t most,
                                     std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // Known before a byte is read; the count while reading catches a file that
    // grows, or one whose size the system does not tell.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > most) {
        problem = TooLarge(most);
        return std::nullopt;
    }
    std::string text;
    try {
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                problem = std::string("cannot be read (") + std::strerror(errno) + ")";
                return std::nullopt;
            }
            if (n == 0) return text;
            if (text.size() + static_cast<std::size_t>(n) > most) {
                problem = TooLarge(most);
                return std::nullopt;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        problem = "cannot be read (not enough memory)";
        return std::nullopt;
    }
}

}  // namespace

FileKeyValueStore::FileKeyValueStore(std::filesystem::path folder, std::string fileName)
    : file_(folder / fileName), target_(file_) {
    // Another store of the same file may still be writing it: read what it
    // leaves, and never take its temporary file for an interrupted write.
    FileWriter::Wait(file_);
    if (!FollowLink()) return;
    if (target_ != file_) FileWriter::Wait(target_);
    Load();
}

FileKeyValueStore::~FileKeyValueStore() {
    Flush();
}

std::filesystem::path FileKeyValueStore::TemporaryPath() const {
    std::filesystem::path tmp = target_;
    tmp += ".tmp";
    return tmp;
}

bool FileKeyValueStore::FollowLink() {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file_, ec))) return true;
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
    std::error_code ec;
    std::filesystem::path tmp = TemporaryPath();
    if (std::filesystem::exists(std::filesystem::symlink_status(tmp, ec))) {
        // An interrupted write: the rename never happened, so the file itself is
        // still the last complete state and the partial copy is worthless.
        if (std::filesystem::remove(tmp, ec)) {
            Log::Warning("key-value store: discarded the unfinished write " + tmp.string());
        } else {
            Log::Warning("key-value store: " + tmp.string() +
                         " is in the way of saving and cannot be removed (" + ec.message() + ")");
        }
    }

    auto status = std::filesystem::status(target_, ec);
    if (!std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status)) {
        SetAside("not a regular file");
        return;
    }

    std::string problem;
    const std::optional<std::string> text = ReadWhole(target_, kMostFileBytes, problem);
    if (!text) {
        LeaveAsItIs(problem);
        return;
    }

    auto decoded = key_value_file_format::Decode(*text);
    if (decoded.status == key_value_file_format::DecodeStatus::Ok) {
        table_ = std::move(decoded.table);
        return;
    }
    SetAside(decoded.problem);
}

void FileKeyValueStore::SetAside(const std::string& problem) {
    std::filesystem::path aside = FirstFreeAsideName(target_);
    std::error_code ec;
    std::filesystem::rename(target_, aside, ec);
    if (ec) {
        persisting_ = false;
        problem_ = problem + "; it could not be set aside (" + ec.message() + ")";
        Log::Error("key-value store " + file_.string() + ": " + problem_ +
                   ", so the store runs without saving");
        return;
    }
    Log::Error("key-value store " + file_.string() + ": " + problem + "; kept as " + aside.string() +
               ", starting empty");
}

void FileKeyValueStore::LeaveAsItIs(const std::string& problem) {
    persisting_ = false;
    problem_ = problem;
    Log::Error("key-value store " + file_.string() + ": " + problem +
               "; running without saving so that it is left as it is");
}

FileWrite FileKeyValueStore::QueueWrite() {
    dirty_ = false;
    return FileWriter::Queue(target_, TemporaryPath(), key_value_file_format::Encode(table_));
}

void FileKeyValueStore::CollectLastWrite() {
    switch (lastWrite_.outcome()) {
        case FileWrite::Outcome::None:
        case FileWrite::Outcome::Waiting:
            return;
        case FileWrite::Outcome::Written:
        // Another store of the same file wrote over it: the file is theirs now.
        case FileWrite::Outcome::Replaced:
            if (lastWriteFailed_) Log::Info("key-value store: saved again to " + file_.string());
            lastWriteFailed_ = false;
            problem_.clear();
            break;
        case FileWrite::Outcome::Failed:
            dirty_ = true;
            problem_ = lastWrite_.error();
            // Once per failing spell: every frame writes again.
            if (!lastWriteFailed_)
                Log::Error("key-value store: " + problem_ + "; changes kept for the next save");
            lastWriteFailed_ = true;
            break;
    }
    lastWrite_ = {};
}

void FileKeyValueStore::FlushInBackground() {
    CollectLastWrite();
    // One write of ours at a time: while one is waiting or under way, later
    // changes gather in memory and go whole in the next, so a run of changed
    // frames encodes the table once per write, not once per frame.
    if (dirty_ && persisting_ && !lastWrite_.pending()) lastWrite_ = QueueWrite();
}

bool FileKeyValueStore::Flush() {
    lastWrite_.Wait();
    CollectLastWrite();
    if (dirty_ && persisting_) {
        lastWrite_ = QueueWrite();
        lastWrite_.Wait();
        CollectLastWrite();
    }
    return !dirty_;
}

// The caller reports a failure in its own words.
bool FileKeyValueStore::SaveNow() {
    if (!persisting_) return false;
    CollectLastWrite();
    lastWrite_ = QueueWrite();
    lastWrite_.Wait();
    if (lastWrite_.failed()) {
        dirty_ = true;
        problem_ = lastWrite_.error();
        lastWrite_ = {};
        return false;
    }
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
    Mark(table_.Clear());
}

}  // namespace engine
