#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/file_writer.hpp"
#include "engine/storage/saved_file.hpp"

// Files the game keeps itself (records, line lists), saved whole on the
// writer thread like the key-value store, so that a crash leaves the old file
// or the new one and no frame waits on the disk.

// Far beyond any record or list the game keeps: a larger file is not read.
inline constexpr std::uintmax_t kStoredFileMostBytes = 16u << 20;

inline engine::SavedFileRead ReadStoredFile(const std::string& file, std::string_view owner) {
    return engine::ReadSavedFile(file, kStoredFileMostBytes, owner);
}

// Queues `text` to replace `file` through "<file>.tmp" and returns at once;
// the caller reads the outcome on its own thread.
inline engine::FileWrite WriteStoredFile(const std::string& file, std::string text) {
    return engine::FileWriter::Queue(file, engine::TemporaryPathFor(file), std::move(text));
}
