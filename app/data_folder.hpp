#pragma once

#include <filesystem>
#include <string>

namespace app {

struct DataFolderCheck {
    bool usable = false;
    std::string problem;  // for the player, when not usable
};

// Makes sure the progress can be kept in `folder`: creates it when missing,
// and proves it writable with a scratch file of its own (never the store's
// file). Run before the store is opened, so that a folder the game cannot
// write to stops the run before anything is played and then lost.
DataFolderCheck PrepareDataFolder(const std::filesystem::path& folder);

// Proves that `file` can be kept where it is named (the wallet lies beside the
// data folder, not inside it), with a scratch file of its own beside it.
DataFolderCheck PrepareFilePlace(const std::filesystem::path& file);

}  // namespace app
