/*
 * Keeps the app's settings in one shared State object, which the static getters and setters read
 * and write directly. Nothing here acts on a value: paths are not checked or created, and opened
 * addresses are only appended to a list.
 */
#include "engine/platform/app_settings.hpp"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kAppFolder = "restoration";

// An empty variable counts as unset. With HOME=/home/u and no XDG_DATA_HOME the result is
// /home/u/.local/share/restoration.
std::string DefaultPersistentDataPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] != '\0') return std::string(dataHome) + "/" + kAppFolder;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/" + kAppFolder;
    return std::string("./") + kAppFolder + "-data";
}

struct State {
    std::string persistentDataPath = DefaultPersistentDataPath();
    std::string dataPath = "./data";
    std::string packageIdentifier = "com.restoration.game";
    PlatformKind platform = PlatformKind::Android;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    std::vector<std::string> openedAddresses;
};

State& state() {
    // Built on first use, so other static initialisers may call in at any time; the environment is
    // read at that moment.
    static State s;
    return s;
}

}  // namespace

const std::string& AppSettings::PersistentDataPath() {
    return state().persistentDataPath;
}
void AppSettings::SetPersistentDataPath(std::string path) {
    state().persistentDataPath = std::move(path);
}

const std::string& AppSettings::DataPath() {
    return state().dataPath;
}
void AppSettings::SetDataPath(std::string path) {
    state().dataPath = std::move(path);
}

const std::string& AppSettings::PackageIdentifier() {
    return state().packageIdentifier;
}
void AppSettings::SetPackageIdentifier(std::string id) {
    state().packageIdentifier = std::move(id);
}

PlatformKind AppSettings::Platform() {
    return state().platform;
}
void AppSettings::SetPlatform(PlatformKind kind) {
    state().platform = kind;
}

int AppSettings::TargetFrameRate() {
    return state().targetFrameRate;
}
void AppSettings::SetTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}

int AppSettings::VSyncCount() {
    return state().vSyncCount;
}
void AppSettings::SetVSyncCount(int count) {
    state().vSyncCount = count;
}

void AppSettings::OpenAddress(std::string_view url) {
    state().openedAddresses.emplace_back(url);
}
const std::vector<std::string>& AppSettings::OpenedAddresses() {
    return state().openedAddresses;
}

void AppSettings::Reset() {
    // A fresh State runs the initialisers again, so the data path follows the environment as it is
    // now. The object is assigned in place: string references handed out earlier stay valid but
    // show the new values.
    state() = State{};
}

}  // namespace engine
