/*
 * Checks how saved files are read, set aside and cleaned up, and how text resources are found,
 * against real files in a per-test folder. A failing call reports through the shared problem
 * string, in a phrase without the file name that a caller can complete. Results are checked on
 * disk as well as in the return value.
 */
#include "engine/storage/saved_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/app_settings.hpp"
#include "engine/storage/text_resource.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

TEST(SavedFile, AFileLargerThanAllowedIsNotReadAndSaysTheLimit) {
    TempFolder folder;
    const fs::path file = folder.Path() / "big";
    // One byte over the first limit. Reading with 101 then succeeds, so the limit itself is still
    // allowed.
    WriteText(file, std::string(101, 'x'));
    std::string problem;
    EXPECT_FALSE(engine::ReadWholeFile(file, 100, problem).has_value());
    EXPECT_EQ(problem, "is larger than the 100 bytes such a file may have");
    EXPECT_EQ(engine::ReadWholeFile(file, 101, problem), std::string(101, 'x'));
}

TEST(SavedFile, ADamagedFileIsRenamedToTheFirstFreeAsideName) {
    TempFolder folder;
    const fs::path file = folder.Path() / "money_data.xml";
    // With number 1 taken, the search must go on to 2 and leave the earlier copy alone.
    WriteText(folder.Path() / "money_data.xml.damaged-1", "earlier");
    WriteText(file, "cut off");
    std::string problem;
    EXPECT_EQ(engine::SetFileAside(file, problem), folder.Path() / "money_data.xml.damaged-2");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadText(folder.Path() / "money_data.xml.damaged-2"), "cut off");
    EXPECT_FALSE(engine::SetFileAside(file, problem).has_value()) << "nothing there to set aside";
    EXPECT_FALSE(problem.empty());
}

TEST(SavedFile, AnUnfinishedWriteIsRemovedUnlessSomethingElseIsInTheWay) {
    TempFolder folder;
    const fs::path tmp = engine::TemporaryPathFor(folder.Path() / "a.xml");
    EXPECT_EQ(tmp, folder.Path() / "a.xml.tmp");
    std::string problem;
    EXPECT_EQ(engine::RemoveUnfinishedWrite(tmp, problem), engine::UnfinishedWrite::None);
    WriteText(tmp, "<Mon");
    EXPECT_EQ(engine::RemoveUnfinishedWrite(tmp, problem), engine::UnfinishedWrite::Removed);
    EXPECT_FALSE(fs::exists(tmp));
    // A folder with something in it cannot go by a plain remove, so it stands for content that
    // must be kept and reported.
    fs::create_directories(tmp / "inside");
    EXPECT_EQ(engine::RemoveUnfinishedWrite(tmp, problem), engine::UnfinishedWrite::InTheWay);
    EXPECT_FALSE(problem.empty());
}

TEST(TextResources, AResourceIsAFileUnderTheDataFolderAndNoneWhenAbsent) {
    TempFolder folder;
    engine::AppSettings::SetDataPath(folder.Path().string());
    // A folder bearing a resource's file name: present, unlike "missing", but not readable as
    // text.
    fs::create_directories(folder.Path() / "Resources" / "folder.xml");
    WriteText(folder.Path() / "Resources" / "quests.xml", "<QuestData />");
    std::string problem;
    EXPECT_EQ(engine::TextResources::Load("quests", problem), "<QuestData />");
    EXPECT_TRUE(problem.empty());
    EXPECT_EQ(engine::TextResources::Load("missing", problem), std::nullopt);
    EXPECT_TRUE(problem.empty()) << "absent is no problem";
    EXPECT_EQ(engine::TextResources::Load("folder", problem), std::nullopt);
    EXPECT_EQ(problem, "is not a file");
    // The data path is static, so without this later tests would look in a folder already removed.
    engine::AppSettings::Reset();
}

}  // namespace
