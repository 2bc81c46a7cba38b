/*
 * Runs the file-backed store against real folders on disk: what survives a reopen, when the file
 * gets written, and what becomes of files that are damaged, cut off, unreadable or reached through
 * a link. Tests often open a store in an inner scope, so that its destructor saves before another
 * store on the same folder reads the result. Two parameterised suites put a table of prepared
 * files through one shared body. Log messages are matched by substring, so rewording them in the
 * store breaks tests here.
 */
#include "engine/storage/file_key_value_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::FileKeyValueStore;
using engine::LogCapture;
using engine::LogLevel;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

class FileKeyValueStoreTest : public ::testing::Test {
protected:
    // The three helpers only compute paths and create nothing. Appending with += adds to the name
    // without a separator, so the results lie side by side in the folder: prefs.kv, prefs.kv.tmp,
    // prefs.kv.damaged-1.
    fs::path File() const { return folder_.Path() / FileKeyValueStore::kDefaultFileName; }
    fs::path Temporary() const { return fs::path(File()) += ".tmp"; }
    fs::path Aside(int n) const { return fs::path(File()) += ".damaged-" + std::to_string(n); }

    // A complete store file holding level = 4, as a finished earlier launch left it.
    std::string SavedState() {
        {
            // The scope has to close before the file is read: nothing is flushed here, and it is
            // the destructor that writes both entries.
            FileKeyValueStore store(folder_.Path());
            store.SetInt("LevelUnlock", 4);
            store.SetString("TimeStart", "2025-03-05T14:07:09.1234567+07:00");
        }
        return ReadText(File());
    }

    TempFolder folder_;
};

TEST_F(FileKeyValueStoreTest, AReopenedStoreGivesBackEveryKindOfEntry) {
    // Tab, newline and backslash are the characters the file itself uses to separate fields, end
    // lines and start escapes, so they come back right only if they are escaped on writing. The
    // bytes 0xff and 0xfe are not valid UTF-8 and must pass through unchanged.
    std::string awkward = "tab\there\nnew line\r\\n back\\slash \xff\xfe raw bytes";
    // The zero byte is added as a char because building a std::string from a literal stops at the
    // first zero. "end" after it shows up a store that cuts the value there.
    awkward += '\0';
    awkward += "end";
    // The smallest positive float, which turns into 0 if the text form has too few digits or the
    // reader drops subnormal numbers.
    const float tiny = std::numeric_limits<float>::denorm_min();
    {
        FileKeyValueStore store(folder_.Path());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetFloat("third", 1.0f / 3.0f);
        store.SetFloat("tiny", tiny);
        store.SetFloat("negzero", -0.0f);
        store.SetFloat("inf", std::numeric_limits<float>::infinity());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("empty", "");
        store.SetString("awkward", awkward);
        store.SetString(awkward, "as a key");
        store.SetString("", "empty key");
        EXPECT_TRUE(store.Flush());
    }
    FileKeyValueStore again(folder_.Path());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(again.GetFloat("tiny"), tiny);
    // -0.0f == 0.0f holds, so an equality check would miss a lost sign. The default 1.0f has its
    // sign bit clear, so a missing entry fails here too.
    EXPECT_TRUE(std::signbit(again.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(again.GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not pass even for a correct value.
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_TRUE(again.HasKey("empty"));
    // The non-empty default tells a stored empty string from an entry that was not found.
    EXPECT_EQ(again.GetString("empty", "default"), "");
    EXPECT_EQ(again.GetString("awkward"), awkward);
    EXPECT_EQ(again.GetString(awkward), "as a key");
    EXPECT_EQ(again.GetString(""), "empty key");
    EXPECT_FALSE(fs::exists(Temporary()));
}

TEST_F(FileKeyValueStoreTest, ChangesReachTheFileOnlyAtFlushOrDestruction) {
    FileKeyValueStore store(folder_.Path());
    store.SetInt("LevelUnlock", 2);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasPendingChanges());
    // A second store opened on the same folder sees what is on disk, not the memory of the first
    // one, which is still open.
    EXPECT_EQ(FileKeyValueStore(folder_.Path()).GetInt("LevelUnlock"), 2);

    store.SetInt("LevelUnlock", 3);
    {
        FileKeyValueStore unflushedView(folder_.Path());
        // The first store already holds 3 in memory, while the file still has the flushed 2. The
        // view has no changes of its own, so closing it writes nothing over the file.
        EXPECT_EQ(unflushedView.GetInt("LevelUnlock"), 2);
    }
}

TEST_F(FileKeyValueStoreTest, TheDestructorSavesWhatIsPending) {
    {
        FileKeyValueStore store(folder_.Path());
        store.SetString("HomeShow", "0");
    }
    EXPECT_EQ(FileKeyValueStore(folder_.Path()).GetString("HomeShow"), "0");
}

TEST_F(FileKeyValueStoreTest, NothingIsWrittenWhenNothingChanged) {
    FileKeyValueStore store(folder_.Path());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    // With the file gone, a needless write becomes visible: it would create the file again.
    fs::remove(File());

    // Rewriting the same values, deleting what is absent and clearing nothing
    // are not changes; a write would bring the removed file back.
    store.SetInt("a", 1);
    store.DeleteKey("missing");
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(File()));

    // The folder "other" does not exist, so this store starts empty and DeleteAll has nothing to
    // remove.
    FileKeyValueStore empty(folder_.Path() / "other");
    empty.DeleteAll();
    EXPECT_FALSE(empty.HasPendingChanges());
}

TEST_F(FileKeyValueStoreTest, DeletionsArePersisted) {
    {
        FileKeyValueStore store(folder_.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
    }
    {
        FileKeyValueStore store(folder_.Path());
        // Loads a, b and c and drops one. The destructor has to write for a deletion alone, with
        // no Set call in this scope.
        store.DeleteKey("b");
    }
    {
        FileKeyValueStore store(folder_.Path());
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        // Counts as a change because a and c are still there, unlike DeleteAll on an empty store.
        store.DeleteAll();
        EXPECT_TRUE(store.HasPendingChanges());
    }
    FileKeyValueStore store(folder_.Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(FileKeyValueStoreTest, AMissingFolderIsCreatedAtTheFirstWrite) {
    fs::path nested = folder_.Path() / "not" / "yet";
    {
        // Two levels of the path are missing, so creating just the last folder would not be
        // enough.
        FileKeyValueStore store(nested);
        store.SetInt("a", 1);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(FileKeyValueStore(nested).GetInt("a"), 1);
}

// What an interrupted or foreign write can leave in the folder, and what the
// next launch must see.
struct LeftOver {
    // Becomes the last part of the test name through the generator below, so it must be unique in
    // the table and made of letters, digits or underscores.
    const char* name;
    std::optional<std::string> file;       // nullopt: no store file; "@saved": the complete earlier state
    std::optional<std::string> temporary;  // as above, for "<file>.tmp"
    // True when LevelUnlock = 4 and TimeStart must come back. False means the store must start
    // without them.
    bool expectSavedState;
    // True in the rows where a store file exists but does not parse as a complete one. A leftover
    // temporary file alone does not lead to a set-aside.
    bool expectSetAside;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in
// messages. Without it the struct would be shown as raw bytes.
void PrintTo(const LeftOver& c, std::ostream* os) {
    *os << c.name;
}

class InterruptedWrites : public FileKeyValueStoreTest, public ::testing::WithParamInterface<LeftOver> {};

// Lays out the files of one table row, opens a store on them as the next launch would, adds an
// entry, then opens another store to see that the recovered state was saved.
TEST_P(InterruptedWrites, NeverLoseTheLastCompleteStateAndNeverCrash) {
    const LeftOver& c = GetParam();
    const std::string saved = SavedState();
    // The table cannot hold the saved text itself, since that exists only after SavedState has run
    // in this test's folder. "@saved" is swapped for it here and other text passes through as it
    // is.
    auto resolve = [&](const std::string& text) { return text == "@saved" ? saved : text; };
    // SavedState leaves its file behind. It is removed so that the folder holds just what the row
    // asks for.
    fs::remove(File());
    if (c.file) WriteText(File(), resolve(*c.file));
    if (c.temporary) WriteText(Temporary(), resolve(*c.temporary));
    const std::string before = c.file ? resolve(*c.file) : "";

    // Must be in place before the store is opened, because the messages about a damaged file are
    // logged while it loads.
    LogCapture log;
    {
        FileKeyValueStore store(folder_.Path());
        // -1 appears in none of the prepared files, so it can only mean that the key is absent.
        EXPECT_EQ(store.GetInt("LevelUnlock", -1), c.expectSavedState ? 4 : -1);
        EXPECT_EQ(store.HasKey("TimeStart"), c.expectSavedState);
        // The leftover temporary file is gone once the store is open, whether it was partial or
        // complete. Its contents are never adopted: in CompleteTemporaryNeverRenamed it says 9,
        // yet the level read above is 4.
        EXPECT_FALSE(fs::exists(Temporary()));
        EXPECT_EQ(log.Contains(LogLevel::Error, "kept as"), c.expectSetAside);
        // Gives the destructor something to write, which shows that saving still works after a
        // set-aside.
        store.SetInt("play_day", 1);
    }

    if (c.expectSetAside) {
        ASSERT_TRUE(fs::exists(Aside(1)));
        // The damaged file must be moved aside byte for byte, so that its contents can still be
        // recovered by hand.
        EXPECT_EQ(ReadText(Aside(1)), before);
    }
    FileKeyValueStore next(folder_.Path());
    EXPECT_EQ(next.GetInt("play_day"), 1);
    EXPECT_EQ(next.GetInt("LevelUnlock", -1), c.expectSavedState ? 4 : -1);
}

// The first line of a store file. After it comes one line per entry with kind, key and value
// separated by tabs, then "end" with the number of entries. So kHeader +
// "i\tLevelUnlock\t4\nend\t1\n" is a complete file with one integer.
const std::string kHeader = "kvstore 1\n";

// CutOffMidLine lacks just the last newline and its count is right, but it must still be refused:
// "end\t1" could be the start of "end\t12". IntegerOutOfRange uses 99999999999, far above the int
// maximum of 2147483647. ForeignBinary passes its length, 10, because the two zero bytes at the
// end would otherwise be lost.
INSTANTIATE_TEST_SUITE_P(
    Table, InterruptedWrites,
    ::testing::Values(
        LeftOver{"OldFileOnly", "@saved", std::nullopt, true, false},
        LeftOver{"PartialTemporaryBesideOldFile", "@saved", kHeader + "i\tLevelUnlock\t9\n", true, false},
        LeftOver{"CompleteTemporaryNeverRenamed", "@saved", kHeader + "i\tLevelUnlock\t9\nend\t1\n", true,
                 false},
        LeftOver{"TemporaryWithoutAnyFile", std::nullopt, kHeader + "i\tLevelUnlock\t9\nend\t1\n", false,
                 false},
        LeftOver{"EmptyFile", "", std::nullopt, false, true},
        LeftOver{"CutOffBeforeTheEndLine", kHeader + "i\tLevelUnlock\t4\n", std::nullopt, false, true},
        LeftOver{"CutOffMidLine", kHeader + "i\tLevelUnlock\t4\nend\t1", std::nullopt, false, true},
        LeftOver{"EntryCountDisagrees", kHeader + "i\tLevelUnlock\t4\nend\t2\n", std::nullopt, false, true},
        LeftOver{"TextAfterTheEndLine", kHeader + "end\t0\nextra\n", std::nullopt, false, true},
        LeftOver{"BadInteger", kHeader + "i\tLevelUnlock\t4x\nend\t1\n", std::nullopt, false, true},
        LeftOver{"IntegerOutOfRange", kHeader + "i\tLevelUnlock\t99999999999\nend\t1\n", std::nullopt, false,
                 true},
        LeftOver{"BadFloat", kHeader + "f\tvolume\t0,5\nend\t1\n", std::nullopt, false, true},
        LeftOver{"UnknownKind", kHeader + "b\tflag\t1\nend\t1\n", std::nullopt, false, true},
        LeftOver{"BadEscape", kHeader + "s\tkey\tbad\\q\nend\t1\n", std::nullopt, false, true},
        LeftOver{"RepeatedKey", kHeader + "i\tk\t1\ni\tk\t2\nend\t2\n", std::nullopt, false, true},
        LeftOver{"ForeignJson", "{\"LevelUnlock\": 4}", std::nullopt, false, true},
        LeftOver{"ForeignBinary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), std::nullopt, false, true},
        LeftOver{"NewerVersion", "kvstore 2\nend\t0\n", std::nullopt, false, true},
        LeftOver{"DamagedFileAndTemporary", "kvstore 1\ni\tLevel", kHeader + "end\t0\n", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileKeyValueStoreTest, EverySetAsideFileKeepsItsOwnName) {
    LogCapture log;
    // Opening and closing a store is enough to move the damaged file aside, which frees the name
    // for the second text. The second set-aside must then take number 2 instead of replacing the
    // first.
    WriteText(File(), "first damaged");
    { FileKeyValueStore store(folder_.Path()); }
    WriteText(File(), "second damaged");
    { FileKeyValueStore store(folder_.Path()); }
    EXPECT_EQ(ReadText(Aside(1)), "first damaged");
    EXPECT_EQ(ReadText(Aside(2)), "second damaged");
}

TEST_F(FileKeyValueStoreTest, AFailedWriteKeepsTheOldFileAndIsRetried) {
    const std::string saved = SavedState();
    FileKeyValueStore store(folder_.Path());
    store.SetInt("LevelUnlock", 5);

    // A folder where the temporary file must go makes every write fail.
    fs::create_directory(Temporary());
    LogCapture log;
    // Two failures in a row must give one log line between them, so a store that retries often
    // does not flood the log.
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count("changes kept for the next save"), 1);
    EXPECT_TRUE(store.HasPendingChanges());
    // The failure happens at the temporary file, before the store file is touched, so the old
    // contents stay complete.
    EXPECT_EQ(ReadText(File()), saved);

    fs::remove(Temporary());
    // The same store succeeds without another Set call, because the failed flushes left level 5
    // pending.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(FileKeyValueStore(folder_.Path()).GetInt("LevelUnlock"), 5);
}

TEST_F(FileKeyValueStoreTest, AStoreFileThatIsAFolderIsSetAsideNotDeleted) {
    fs::create_directory(File());
    WriteText(File() / "inside", "keep me");
    LogCapture log;
    {
        FileKeyValueStore store(folder_.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file"));
        store.SetInt("a", 1);
    }
    // The folder was renamed as a whole, contents included, and the name it freed now holds a
    // regular store file.
    EXPECT_EQ(ReadText(Aside(1) / "inside"), "keep me");
    EXPECT_EQ(FileKeyValueStore(folder_.Path()).GetInt("a"), 1);
}

// A file that may hold sound progress but cannot be read whole is neither
// taken for damaged nor written over: the store runs without saving.
struct UnreadableCase {
    const char* name;
    // Puts the unreadable file or link at the given path. It runs inside the test because the
    // temporary folder is not known when the table is built.
    std::function<void(const fs::path& file)> make;
    // Part of the error text that tells this cause from the others. "left as it is" is checked for
    // all of them.
    const char* logged;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableFiles : public FileKeyValueStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFiles, AreLeftAsTheyAreAndTheStoreRunsWithoutSaving) {
    GetParam().make(File());
    // symlink_status looks at the link itself. Plain status would follow it and could not describe
    // a dangling link or a loop.
    const auto before = fs::symlink_status(File()).type();
    LogCapture log;
    {
        FileKeyValueStore store(folder_.Path());
        EXPECT_FALSE(store.IsPersisting());
        EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().logged)) << log.Entries().at(0).text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "left as it is"));
        EXPECT_FALSE(store.Problem().empty());
        // Changes are still accepted in memory, but Flush, SaveNow and the destructor must not
        // write them out.
        store.SetInt("LevelUnlock", 1);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.SaveNow());
    }
    EXPECT_EQ(fs::symlink_status(File()).type(), before);
    // No set-aside either: renaming would take the file away from its place, although its contents
    // may be sound.
    EXPECT_FALSE(fs::exists(Aside(1)));
    EXPECT_FALSE(fs::exists(Temporary()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableFiles,
    ::testing::Values(
        // Sparse: nothing of it is ever read.
        UnreadableCase{"LargerThanAnyStore",
                       [](const fs::path& file) {
                           WriteText(file, "kvstore 1\n");
                           // Grows the file to one byte over the limit, the smallest size that
                           // must be refused. The added part is a hole that reads as zeros and
                           // takes next to no disk space.
                           fs::resize_file(file, FileKeyValueStore::kMostFileBytes + 1);
                       },
                       "larger than the 64 MiB"},
        // Reading the start of a process's own memory fails with an I/O error.
        UnreadableCase{"ReadFailsPartWay",
                       [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); },
                       "cannot be read"},
        UnreadableCase{
            "LinkLeadingNowhere",
            [](const fs::path& file) { fs::create_symlink(file.parent_path() / "gone" / "prefs.kv", file); },
            "which cannot be followed"},
        UnreadableCase{"LinkLoop",
                       [](const fs::path& file) {
                           // Makes two links that name each other, prefs.kv to prefs.kv.loop and
                           // back. Following them ends in an error instead of a plain "not found",
                           // which could be mistaken for a first launch.
                           fs::create_symlink(file, fs::path(file) += ".loop");
                           fs::create_symlink(fs::path(file) += ".loop", file);
                       },
                       "which cannot be followed"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's link to a file elsewhere (a synced folder, another disk) stays a
// link: reads and writes go through it, set-asides happen beside its target.
TEST_F(FileKeyValueStoreTest, ALinkedStoreFileIsWrittenThroughAndStaysALink) {
    const fs::path elsewhere = folder_.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    {
        FileKeyValueStore real(elsewhere, "real.kv");
        real.SetInt("LevelUnlock", 4);
    }
    // The same target once as an absolute and once as a relative path. A relative link counts from
    // the folder that holds the link, not from the working directory, so a store that opens its
    // text directly would miss it.
    for (const fs::path& link : {elsewhere / "real.kv", fs::path("elsewhere/real.kv")}) {
        SCOPED_TRACE(link.string());
        // Removes the link of the previous round and leaves its target alone. In the first round
        // there is nothing to remove, which is not an error.
        fs::remove(File());
        fs::create_symlink(link, File());
        {
            FileKeyValueStore store(folder_.Path());
            EXPECT_TRUE(store.IsPersisting());
            EXPECT_EQ(store.GetInt("LevelUnlock"), 4);
            // The path written to is the resolved target. Renaming a finished temporary file onto
            // the link's own path would replace the link with a regular file.
            EXPECT_EQ(store.WrittenPath(), fs::canonical(elsewhere / "real.kv"));
            store.SetInt("play_day", 3);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_TRUE(fs::is_symlink(File()));
        // The text of the link must be unchanged as well, so a relative link is not turned into an
        // absolute one.
        EXPECT_EQ(fs::read_symlink(File()), link);
        EXPECT_EQ(FileKeyValueStore(elsewhere, "real.kv").GetInt("play_day"), 3);
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1) << "no temporary file left";
    }

    // The relative link from the last round is still in place, so the damaged text is reached
    // through it.
    WriteText(elsewhere / "real.kv", "damaged");
    LogCapture log;
    {
        FileKeyValueStore store(folder_.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as"));
        store.SetInt("a", 1);
    }
    EXPECT_TRUE(fs::is_symlink(File()));
    // The set-aside name is built from the target's name and folder, not from the link's.
    EXPECT_EQ(ReadText(elsewhere / "real.kv.damaged-1"), "damaged");
    EXPECT_EQ(FileKeyValueStore(elsewhere, "real.kv").GetInt("a"), 1);
}

TEST_F(FileKeyValueStoreTest, SaveNowWritesEvenWithoutChangesAndSaysWhyItCannot) {
    {
        FileKeyValueStore store(folder_.Path());
        EXPECT_FALSE(store.HasPendingChanges());
        // Flush would have nothing to do here, but SaveNow writes a file even for an empty store,
        // which tells the caller whether saving works at all.
        EXPECT_TRUE(store.SaveNow());
        EXPECT_TRUE(store.Problem().empty());
    }
    EXPECT_TRUE(fs::is_regular_file(File()));
    EXPECT_TRUE(FileKeyValueStore(folder_.Path()).IsPersisting());

    // A leftover temporary name that cannot be removed: the folder keeps it.
    fs::create_directory(Temporary());
    // The content keeps a plain remove from clearing the folder, so the name is still taken when
    // the store wants to write.
    WriteText(Temporary() / "inside", "kept");
    LogCapture log;
    FileKeyValueStore store(folder_.Path());
    // A blocked temporary name does not stop the store from persisting: the store file itself was
    // read whole. The trouble shows at the first write, and Problem() must then name the path in
    // the way.
    EXPECT_TRUE(store.IsPersisting());
    EXPECT_FALSE(store.SaveNow());
    EXPECT_NE(store.Problem().find(Temporary().string()), std::string::npos) << store.Problem();
}

}  // namespace
