#include "engine/storage/file_key_value_store.hpp"

#include <fstream>
#include <sstream>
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

}  // namespace

FileKeyValueStore::FileKeyValueStore(std::filesystem::path folder, std::string fileName)
    : file_(folder / fileName) {
    Load();
}

FileKeyValueStore::~FileKeyValueStore() {
    Flush();
}

std::filesystem::path FileKeyValueStore::TemporaryPath() const {
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    return tmp;
}

void FileKeyValueStore::Load() {
    std::error_code ec;
    std::filesystem::path tmp = TemporaryPath();
    if (std::filesystem::exists(std::filesystem::symlink_status(tmp, ec))) {
        // An interrupted write: the rename never happened, so the file itself is
        // still the last complete state and the partial copy is worthless.
        Log::Warning("key-value store: discarding the unfinished write " + tmp.string());
        std::filesystem::remove(tmp, ec);
    }

    auto status = std::filesystem::status(file_, ec);
    if (!std::filesystem::exists(status)) return;
    if (!std::filesystem::is_regular_file(status)) {
        SetAside("not a regular file");
        return;
    }

    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        persisting_ = false;
        Log::Error("key-value store " + file_.string() +
                   ": cannot be read; running without saving so that it is not overwritten");
        return;
    }

    auto decoded = key_value_file_format::Decode(text.str());
    if (decoded.status == key_value_file_format::DecodeStatus::Ok) {
        table_ = std::move(decoded.table);
        return;
    }
    SetAside(decoded.problem);
}

void FileKeyValueStore::SetAside(const std::string& problem) {
    std::filesystem::path aside = FirstFreeAsideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        persisting_ = false;
        Log::Error("key-value store " + file_.string() + ": " + problem + "; it could not be set aside (" +
                   ec.message() + "), so the store runs without saving");
        return;
    }
    Log::Error("key-value store " + file_.string() + ": " + problem + "; kept as " + aside.string() +
               ", starting empty");
}

bool FileKeyValueStore::Flush() {
    if (!dirty_) return true;
    if (!persisting_) return false;
    std::string error;
    if (!WriteFileAtomically(file_, TemporaryPath(), key_value_file_format::Encode(table_), error)) {
        // Once per failing spell: the frame loop retries every frame.
        if (!lastWriteFailed_) Log::Error("key-value store: " + error + "; changes kept for the next save");
        lastWriteFailed_ = true;
        return false;
    }
    if (lastWriteFailed_) Log::Info("key-value store: saved again to " + file_.string());
    lastWriteFailed_ = false;
    dirty_ = false;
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
