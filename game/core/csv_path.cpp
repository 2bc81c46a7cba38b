/*
 * Converts between a list of strings and a text file with one entry per line. Both directions
 * build the path the same way and leave the disk work to the stored-file functions: Get reads the
 * text and splits it, Set joins the entries and queues the write.
 */
#include "game/core/csv_path.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/platform/app_settings.hpp"
#include "game/core/stored_file.hpp"

namespace {

constexpr char kSeparator = '\n';

}  // namespace

std::string CsvPath::FilePath(const std::string& fileName) {
    return engine::AppSettings::DataPath() + "/Resources/" + fileName + ".csv";
}

std::vector<std::string> CsvPath::Get(const std::string& fileName) {
    const std::string file = FilePath(fileName);
    const engine::SavedFileRead stored = ReadStoredFile(file, "CsvPath");
    std::vector<std::string> lines;
    switch (stored.found) {
        case engine::SavedFileRead::Found::Missing:
            engine::Log::Warning("CsvPath: no file " + file + "; read as empty");
            return lines;
        case engine::SavedFileRead::Found::NotAFile:
            engine::Log::Error("CsvPath: " + file + " is not a regular file; read as empty");
            return lines;
        case engine::SavedFileRead::Found::Unreadable:
            engine::Log::Error("CsvPath: " + file + " " + stored.problem + "; read as empty");
            return lines;
        case engine::SavedFileRead::Found::Text:
            break;
    }
    std::string_view rest = stored.text;
    // Splits at each "\n" until nothing is left: "a\r\n\nb\n" gives "a", "" and "b". Blank lines
    // are kept, while the final "\n" adds no empty entry.
    while (!rest.empty()) {
        const std::size_t end = rest.find(kSeparator);
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        // Without a further separator this was the last line; npos + 1 would wrap to 0 and repeat
        // it forever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

engine::FileWrite CsvPath::Set(const std::string& fileName, const std::vector<std::string>& values, int row) {
    const std::string file = FilePath(fileName);
    // Clamped before the cast: -1 as size_t would be a huge count and write the whole list instead
    // of nothing.
    const std::size_t wanted = static_cast<std::size_t>(std::max(row, 0));
    if (wanted > values.size()) {
        engine::Log::Warning("CsvPath: " + std::to_string(row) + " lines asked of a list of " +
                             std::to_string(values.size()) + " for " + file + "; writing those there are");
    }
    std::string text;
    for (std::size_t i = 0; i < std::min(wanted, values.size()); ++i) {
        // An entry containing "\n" comes back from Get as two lines.
        text += values[i];
        text += kSeparator;
    }
    return WriteStoredFile(file, std::move(text));
}
