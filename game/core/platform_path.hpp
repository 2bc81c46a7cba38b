#pragma once

#include <optional>
#include <string>

// The kinds of folder a stored file can live in. The values are fixed.
enum class Platform { Resources = 0, Android = 1, Ios = 2, Else = 3 };

// Folder paths over the app's persistent and data folders. The Android path
// has no trailing separator, so a name joined to it lands beside the
// persistent folder, under the folder's own name followed by the file's
// ("<persistent>money_data.xml"), not inside it: that is where saved files
// already are on players' devices.
class PlatformPath {
public:
    static Platform GetPlatform() { return Platform::Android; }
    // None for a value outside the enumeration.
    static std::optional<std::string> GetPath(Platform platform);
    // Whether the persistent folder path followed directly by `fileName` names
    // an existing file.
    static bool IsExists(const std::string& fileName);
};
