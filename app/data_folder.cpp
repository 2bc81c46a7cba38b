/*
 * Proves a place writable by really writing there: each entry point picks a scratch path and hands
 * it to Probe, and the answer comes back as a DataFolderCheck with a text for the player.
 */
#include "app/data_folder.hpp"

#include <fstream>
#include <system_error>

namespace app {
namespace {

// Writes and removes `probe`, a scratch file in `folder`.
DataFolderCheck Probe(const std::filesystem::path& probe, const std::filesystem::path& folder) {
    std::error_code ec;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "probe";
        // Output is buffered, so a failed write may show only after the flush.
        out.flush();
        if (!out) {
            std::filesystem::remove(probe, ec);
            return {false, "cannot write in the folder " + folder.string()};
        }
    }
    // The inner block has closed the stream by now; some systems refuse to remove an open file.
    std::filesystem::remove(probe, ec);
    return {true, {}};
}

}  // namespace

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

    return Probe(folder / ".restore-write-test", folder);
}

DataFolderCheck PrepareFilePlace(const std::filesystem::path& file) {
    std::filesystem::path probe = file;
    // Extends the file name instead of adding a path part: "wallet" becomes "wallet.write-test"
    // beside it.
    probe += ".write-test";
    return Probe(probe, file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
}

}  // namespace app
