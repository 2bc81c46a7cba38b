/*
 * Checks that CsvPath turns a file under Resources into a list of lines and writes such a list
 * back. Reading is compared with files written by hand, and writing with the raw text on disk, so
 * an error shared by both directions cannot hide.
 */
#include "game/core/csv_path.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/support/stored_records.hpp"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::testing_support::ReadText;
using engine::testing_support::WriteText;
using Lines = std::vector<std::string>;

// A final newline ends the last line and adds no empty one: "a\nb\n" is two lines, while "\n"
// alone is one empty line.
struct ReadCase {
    const char* text;
    Lines lines;
};

TEST(CsvPath, GetGivesTheLinesWithoutTheirEnds) {
    stored_records::SaveFolders folders;
    const ReadCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a,1;b\r\n\r\nc", {"a,1;b", "", "c"}},
        {"\n", {""}},
    };
    for (const ReadCase& c : cases) {
        WriteText(folders.Data() / "Resources" / "levels.csv", c.text);
        EXPECT_EQ(CsvPath::Get("levels"), c.lines) << c.text;
    }
}

TEST(CsvPath, AMissingFileIsAnEmptyListWithAWarning) {
    stored_records::SaveFolders folders;
    LogCapture log;
    EXPECT_EQ(CsvPath::Get("levels"), Lines{});
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "no file " + (folders.Data() / "Resources" / "levels.csv").string()));
}

struct WriteCase {
    Lines values;
    // The number of values to write. Above the list's size, what exists is written with a warning;
    // 0 or less gives an empty file without one.
    int row;
    const char* text;
    bool warned;
};

TEST(CsvPath, SetWritesTheFirstRowsEachWithANewline) {
    stored_records::SaveFolders folders;
    const WriteCase cases[] = {
        {{"a", "b", "c"}, 2, "a\nb\n", false}, {{"a", "b"}, 2, "a\nb\n", false},
        {{"a", "b"}, 5, "a\nb\n", true},       {{"a", "b"}, 0, "", false},
        {{"a", "b"}, -1, "", false},           {{}, 1, "", true},
    };
    for (const WriteCase& c : cases) {
        LogCapture log;
        const engine::FileWrite write = CsvPath::Set("levels", c.values, c.row);
        // Set hands back a write that may still be pending, and ReadText reads the file directly,
        // so the test has to wait first.
        write.Wait();
        EXPECT_EQ(write.outcome(), engine::FileWrite::Outcome::Written);
        EXPECT_EQ(ReadText(folders.Data() / "Resources" / "levels.csv"), c.text) << c.row;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "writing those there are"), c.warned) << c.row;
    }
    EXPECT_FALSE(std::filesystem::exists(folders.Data() / "Resources" / "levels.csv.tmp"));
    // No Wait here on purpose of the check: Get itself must see the finished write.
    CsvPath::Set("levels", {"x", "y"}, 2);
    EXPECT_EQ(CsvPath::Get("levels"), (Lines{"x", "y"})) << "a read waits for the write";
}

}  // namespace
