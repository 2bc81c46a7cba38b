#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Reading back, and setting aside, files that are saved whole by
// WriteFileAtomically (atomic_file_write.hpp): what every keeper of such a file
// does when it opens it. Only the removal of a write cut short is logged here,
// as every keeper says the same of it; the keeper says what it found in its
// own words.
namespace engine {

// The whole file, or none with why not (it cannot be opened or read, too
// little memory, more than `most` bytes). A stream read would end early at an
// I/O error just as at the end of the file, and sound data it could not read
// would be taken for a damaged file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::uintmax_t most,
                                         std::string& problem);

// Renames a damaged `file` to the first free "<file>.damaged-<n>": the new
// name, or none with why not.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file, std::string& problem);

// "<file>.tmp", beside the file, the temporary name its saves go through.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

enum class UnfinishedWrite { None, Removed, InTheWay };

// A temporary file left by a save that was cut short: its rename never
// happened, so the file itself still holds the last complete save and the
// partial copy is worthless. Removes it; InTheWay, with `problem`, when it
// cannot be removed. Call only once no write of the file is under way
// (FileWriter::Wait).
UnfinishedWrite RemoveUnfinishedWrite(const std::filesystem::path& temporary, std::string& problem);

struct SavedFileRead {
    enum class Found { Missing, Text, Unreadable, NotAFile };

    Found found = Found::Missing;
    std::string text;
    std::string problem;  // why it is unreadable
};

// Opening a saved file: waits for a write of `file` still pending
// (FileWriter), removes the temporary file of a write cut short (a warning
// from `owner`: it is never read), then reads `file` whole, at most `most`
// bytes.
SavedFileRead ReadSavedFile(const std::filesystem::path& file, std::uintmax_t most, std::string_view owner);

}  // namespace engine
