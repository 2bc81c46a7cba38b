#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PlatformKind { Android, IPhone, WebBrowser, Desktop };

// What the platform would tell the game about the app and the device it runs
// on. Headless runs keep the values the app or a test sets; the frame-rate
// cap and the sync count are recorded, not enforced, and opening an address
// only records it. Main thread only.
class AppSettings {
public:
    // The folder for files that survive between launches. Paths are kept as
    // given, without a trailing separator unless the caller adds one. Default:
    // "$XDG_DATA_HOME/restoration", else "$HOME/.local/share/restoration",
    // else "./restoration-data".
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The folder of the app's installed, read-only data. Default: "./data".
    static const std::string& DataPath();
    static void SetDataPath(std::string path);

    static const std::string& PackageIdentifier();  // default "com.restoration.game"
    static void SetPackageIdentifier(std::string id);

    static PlatformKind Platform();  // default Android
    static void SetPlatform(PlatformKind kind);

    // -1 means no cap was asked for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int VSyncCount();  // default 0
    static void SetVSyncCount(int count);

    static void OpenAddress(std::string_view url);
    static const std::vector<std::string>& OpenedAddresses();

    // Back to the defaults, with no address opened.
    static void Reset();
};

}  // namespace engine
