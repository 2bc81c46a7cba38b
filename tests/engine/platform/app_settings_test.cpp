/*
 * Checks the process-wide settings: where the save folder lands in different environments, that
 * set values hold until a reset, and that opened addresses are listed in order. The settings are
 * static and outlive a test, so the fixture resets them after each one.
 */
#include "engine/platform/app_settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::AppSettings;
using engine::PlatformKind;

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // the variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as the literals used here
    // do.
    const char* name_;
    // Without a value the variable was not set at all, which the destructor keeps apart from set
    // but empty.
    std::optional<std::string> old_;
};

class AppSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { AppSettings::Reset(); }
};

TEST_F(AppSettingsTest, ThePersistentFolderDefaultsToTheUsersDataFolder) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        // Comes after the variable is set, so no folder settled under an earlier environment can
        // answer.
        AppSettings::Reset();
        EXPECT_EQ(AppSettings::PersistentDataPath(), "/data/home/restoration");
    }
    {
        // Set but empty counts as not set, so the folder is built from HOME instead.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", "/home/player");
        AppSettings::Reset();
        EXPECT_EQ(AppSettings::PersistentDataPath(), "/home/player/.local/share/restoration");
    }
    {
        // With neither variable there is no absolute base, and the path is relative to the working
        // directory.
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        AppSettings::Reset();
        EXPECT_EQ(AppSettings::PersistentDataPath(), "./restoration-data");
    }
}

TEST_F(AppSettingsTest, SettingsKeepWhatWasSetUntilReset) {
    AppSettings::SetPersistentDataPath("/tmp/save");
    AppSettings::SetDataPath("/opt/game/data");
    AppSettings::SetPackageIdentifier("com.example.other");
    AppSettings::SetPlatform(PlatformKind::WebBrowser);
    AppSettings::SetTargetFrameRate(120);
    AppSettings::SetVSyncCount(1);
    EXPECT_EQ(AppSettings::PersistentDataPath(), "/tmp/save");
    EXPECT_EQ(AppSettings::DataPath(), "/opt/game/data");
    EXPECT_EQ(AppSettings::PackageIdentifier(), "com.example.other");
    EXPECT_EQ(AppSettings::Platform(), PlatformKind::WebBrowser);
    EXPECT_EQ(AppSettings::TargetFrameRate(), 120);
    EXPECT_EQ(AppSettings::VSyncCount(), 1);

    AppSettings::Reset();
    EXPECT_EQ(AppSettings::Platform(), PlatformKind::Android);
    EXPECT_EQ(AppSettings::TargetFrameRate(), -1);
    EXPECT_EQ(AppSettings::VSyncCount(), 0);
    EXPECT_EQ(AppSettings::PackageIdentifier(), "com.restoration.game");
}

TEST_F(AppSettingsTest, OpenedAddressesAreRecordedInOrder) {
    AppSettings::OpenAddress("market://details?id=com.restoration.game");
    AppSettings::OpenAddress("https://example.org/store");
    EXPECT_EQ(
        AppSettings::OpenedAddresses(),
        (std::vector<std::string>{"market://details?id=com.restoration.game", "https://example.org/store"}));
    AppSettings::Reset();
    EXPECT_TRUE(AppSettings::OpenedAddresses().empty());
}

}  // namespace
