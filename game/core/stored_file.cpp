/*
 * Reads and replaces whole files in step with the writer thread. A read first lets a pending write
 * finish, then clears a leftover temporary file, and only then looks at the file itself; a write
 * is just queued.
 */
#include "game/core/stored_file.hpp"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/saved_file.hpp"

StoredFileText ReadStoredFile(const std::string& file, std::string_view owner) {
    // Must come first: a write still in progress uses the temporary path that is cleared next, and
    // its new text would be missed.
    engine::FileWriter::Wait(file);
    const std::filesystem::path tmp = engine::TemporaryPathFor(file);
    std::string problem;
    // None of the outcomes stops the read, since the leftover is a separate file.
    switch (engine::RemoveUnfinishedWrite(tmp, problem)) {
        case engine::UnfinishedWrite::None:
            break;
        case engine::UnfinishedWrite::Removed:
            engine::Log::Warning(std::string(owner) + ": discarded the unfinished write " + tmp.string());
            break;
        case engine::UnfinishedWrite::InTheWay:
            engine::Log::Warning(std::string(owner) + ": " + tmp.string() +
                                 " is in the way of saving and cannot be removed (" + problem + ")");
            break;
    }

    StoredFileText read;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // A status that could not be determined at all (file_type::none) also counts as not existing
    // here.
    if (!std::filesystem::exists(status)) return read;
    // Symbolic links are followed, so a link to a regular file passes and a directory does not.
    if (!std::filesystem::is_regular_file(status)) {
        read.found = StoredFileText::Found::NotAFile;
        return read;
    }
    std::optional<std::string> text = engine::ReadWholeFile(file, StoredFileText::kMostBytes, read.problem);
    if (!text) {
        read.found = StoredFileText::Found::Unreadable;
        return read;
    }
    read.found = StoredFileText::Found::Text;
    read.text = std::move(*text);
    return read;
}

engine::FileWrite WriteStoredFile(const std::string& file, std::string text) {
    return engine::FileWriter::Queue(file, engine::TemporaryPathFor(file), std::move(text));
}
