#include "app/data_folder.hpp"

#include <fstream>
#include <system_error>

namespace app {

DataFolderCheck PrepareDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return {false, folder.string() + " is not a folder"};
    } else {
        fs::create_directories(folder, ec);
        if (ec) return {false, "cannot create the folder " + folder.string() + ": " + ec.message()};
    }

    const fs::path probe = folder / ".restore-write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "probe";
        out.flush();
        if (!out) {
            fs::remove(probe, ec);
            return {false, "cannot write in the folder " + folder.string()};
        }
    }
    fs::remove(probe, ec);
    return {true, {}};
}

}  // namespace app
