#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/file_writer.hpp"

// Files the game keeps itself (records, line lists), saved whole on the
// writer thread like the key-value store, so that a crash leaves the old file
// or the new one and no frame waits on the disk.
struct StoredFileText {
    enum class Found { Missing, Text, Unreadable, NotAFile };

    // Far beyond any record or list the game keeps: a larger file is not read.
    static constexpr std::uintmax_t kMostBytes = 16u << 20;

    Found found = Found::Missing;
    std::string text;
    std::string problem;  // why it is unreadable
};

// Waits for a write of `file` still pending, removes the temporary file of a
// write cut short (with a warning from `owner`: it is never read), then reads
// `file` whole.
StoredFileText ReadStoredFile(const std::string& file, std::string_view owner);

// Queues `text` to replace `file` through "<file>.tmp" and returns at once;
// the caller reads the outcome on its own thread.
engine::FileWrite WriteStoredFile(const std::string& file, std::string text);
