/*
 * Maps a resource name to its path under the data folder and reads the file there through
 * ReadWholeFile, within kMostBytes.
 */
#include "engine/storage/text_resource.hpp"

#include <filesystem>
#include <system_error>

#include "engine/platform/app_settings.hpp"
#include "engine/storage/saved_file.hpp"

namespace engine {

std::string TextResources::PathOf(std::string_view name) {
    return AppSettings::DataPath() + "/Resources/" + std::string(name) + ".xml";
}

std::optional<std::string> TextResources::Load(std::string_view name, std::string& problem) {
    // An empty problem is how callers recognise a missing resource, so a message left from an
    // earlier call must go.
    problem.clear();
    const std::filesystem::path file = PathOf(name);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    if (!std::filesystem::is_regular_file(file, ec)) {
        problem = "is not a file";
        return std::nullopt;
    }
    return ReadWholeFile(file, kMostBytes, problem);
}

}  // namespace engine
