/*
 * Checks how a platform kind becomes a folder path and how a file's existence is tested against
 * the persistent path. The fixture puts fixed paths into the process-wide AppSettings and resets
 * them afterwards, and the existence test swaps in a real temporary folder.
 */
#include "game/core/platform_path.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/app_settings.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

using engine::AppSettings;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

class PlatformPathTest : public testing::Test {
protected:
    void SetUp() override {
        AppSettings::SetPersistentDataPath("/save/files");
        AppSettings::SetDataPath("/app/data");
    }
    void TearDown() override { AppSettings::Reset(); }
};

struct PathCase {
    Platform platform;
    std::optional<std::string> path;
};

TEST_F(PlatformPathTest, EachKindHasItsFolderAndOnlyAndroidNoSeparator) {
    // The last two kinds are cast from numbers outside the named ones and must answer no path at
    // all, rather than an empty string.
    const PathCase cases[] = {
        {Platform::Resources, "/app/data/Resources/"},
        {Platform::Android, "/save/files"},
        {Platform::Ios, "/save/files/"},
        {Platform::Else, "/app/data/"},
        {static_cast<Platform>(4), std::nullopt},
        {static_cast<Platform>(-1), std::nullopt},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(PlatformPath::GetPath(c.platform), c.path) << static_cast<int>(c.platform);
    }
    EXPECT_EQ(PlatformPath::GetPlatform(), Platform::Android);
}

TEST_F(PlatformPathTest, AFileExistsWhenItsNameFollowsThePersistentPathDirectly) {
    TempFolder temp;
    const std::filesystem::path persistent = temp.Path() / "files";
    std::filesystem::create_directories(persistent);
    AppSettings::SetPersistentDataPath(persistent.string());
    WriteText(persistent / "money_data.xml", "inside");
    // The copy inside the folder is not found, because the name is appended without a separator:
    // files + money_data.xml gives filesmoney_data.xml, beside the folder. A name with a leading
    // slash does reach the copy inside.
    EXPECT_FALSE(PlatformPath::IsExists("money_data.xml"));

    WriteText(temp.Path() / "filesmoney_data.xml", "beside");
    EXPECT_TRUE(PlatformPath::IsExists("money_data.xml"));
    EXPECT_TRUE(PlatformPath::IsExists("/money_data.xml"));
    EXPECT_FALSE(PlatformPath::IsExists("quests.xml"));
}

}  // namespace
