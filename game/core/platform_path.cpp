/*
 * Builds folder prefixes by plain string joining, so the presence of a trailing "/" decides where
 * a joined name lands.
 */
#include "game/core/platform_path.hpp"

#include <filesystem>
#include <system_error>

#include "engine/platform/app_settings.hpp"

std::optional<std::string> PlatformPath::GetPath(Platform platform) {
    using engine::AppSettings;
    switch (platform) {
        case Platform::Resources:
            return AppSettings::DataPath() + "/Resources/";
        case Platform::Android:
            return AppSettings::PersistentDataPath();
        case Platform::Ios:
            return AppSettings::PersistentDataPath() + "/";
        case Platform::Else:
            return AppSettings::DataPath() + "/";
    }
    return std::nullopt;
}

bool PlatformPath::IsExists(const std::string& fileName) {
    std::error_code ec;
    // No separator is added: "/data/files" and "a.xml" test "/data/filesa.xml". With the error
    // code, a failed check answers false instead of throwing.
    return std::filesystem::exists(engine::AppSettings::PersistentDataPath() + fileName, ec);
}
