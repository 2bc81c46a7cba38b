/*
 * Checks records kept as XML files: what a read answers for a file in each state, what it leaves
 * on disk and what it logs. The table cases put a file and perhaps a leftover temporary file in
 * place, read once, and then examine the disk and the log. The other tests follow writes through
 * the handle that Set returns, since writing happens on another thread, and one uses a gate to
 * stop a write midway. Resources are read through a separate call with rules of its own.
 */
#include "game/core/xml_path.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "engine/core/log.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/engine/storage/write_gate.hpp"
#include "tests/game/support/stored_records.hpp"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::testing_support::ReadText;
using engine::testing_support::WriteGate;
using engine::testing_support::WriteText;
using stored_records::Answer;
using stored_records::Crate;
using stored_records::Expected;
using stored_records::SaveFolders;

// Written without an encoding or line breaks, unlike the text Set produces, so a read that rewrote
// the file would change it visibly.
const std::string kSound = "<?xml version=\"1.0\"?><Crate><count>5</count><open>false</open></Crate>";

// What the place holds before Get: the file's text ("/" makes it a folder, "big"
// a file too large to read), and the temporary file's.
struct FileCase {
    const char* name;
    std::optional<std::string> file;
    std::optional<std::string> tmp;
    Answer answer;
    std::optional<std::string> fileAfter;   // "/" a folder; none: gone
    std::optional<std::string> asideAfter;  // "<file>.damaged-1"
    // Compared only when `logged` is given; a case that expects no line still has to fill it in,
    // and kWarning there means nothing.
    LogLevel level;
    const char* logged;  // the one line logged, or none
};

class XmlPathStates : public testing::TestWithParam<FileCase> {
protected:
    SaveFolders folders;
    LogCapture log;

    static std::optional<std::string> Held(const fs::path& path) {
        // The folder test comes first because a folder has no file size to ask for, and the size
        // test precedes the reading so that an oversized file is not loaded here.
        if (fs::is_directory(path)) return "/";
        if (!fs::exists(path)) return std::nullopt;
        if (fs::file_size(path) > kStoredFileMostBytes) return "big";
        return ReadText(path);
    }
    static void Put(const fs::path& path, const std::string& text) {
        if (text == "/") {
            // The child makes the folder non-empty, so deleting it the way one deletes a file
            // cannot succeed.
            fs::create_directories(path / "inside");
        } else if (text == "big") {
            WriteText(path, "<Crate>");
            // Growing the file to one byte past the limit pads it with zero bytes, so no large
            // text has to be built in memory.
            fs::resize_file(path, kStoredFileMostBytes + 1);
        } else {
            WriteText(path, text);
        }
    }
};

TEST_P(XmlPathStates, AnswerWhatIsLeftAndOneLogLine) {
    const FileCase& c = GetParam();
    const fs::path file = folders.Beside("box.xml");
    if (c.file) Put(file, *c.file);
    if (c.tmp) Put(folders.Beside("box.xml.tmp"), *c.tmp);

    const std::optional<Crate> read = XmlPath::Get<Crate>("box");

    EXPECT_EQ(read, Expected(c.answer));
    EXPECT_EQ(Held(file), c.fileAfter);
    EXPECT_EQ(Held(folders.Beside("box.xml.damaged-1")), c.asideAfter);
    EXPECT_FALSE(fs::exists(folders.Beside("box.xml.tmp"))) << "a write cut short is cleared away";
    if (c.logged) {
        // The count is asserted, not merely expected, because the lines below index the first
        // entry.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, c.level);
        EXPECT_NE(log.Entries()[0].text.find(c.logged), std::string::npos) << log.Entries()[0].text;
    } else {
        EXPECT_TRUE(log.Entries().empty());
    }
}

constexpr auto kWarning = LogLevel::Warning;
constexpr auto kError = LogLevel::Error;
const std::string kAside = "kept as ";

// A damaged file moves aside and reads as new, while a sound file of another record stays put and
// answers None. CutOff keeps 50 characters, which end just after the opening tag of open.
// OutOfRange holds 99999999999, past the 32-bit limit of 2147483647. Unreadable also answers None
// and leaves the file in its place, but logs an error instead of a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlPathStates,
    testing::Values(
        FileCase{"Missing", {}, {}, Answer::Fresh, {}, {}, kWarning, nullptr},
        FileCase{"Sound", kSound, {}, Answer::Stored, kSound, {}, kWarning, nullptr},
        FileCase{"OtherRecord",
                 "<Barrel><count>5</count></Barrel>",
                 {},
                 Answer::None,
                 "<Barrel><count>5</count></Barrel>",
                 {},
                 kWarning,
                 "holds no Crate"},
        FileCase{"NotXml", "count=5", {}, Answer::Fresh, {}, "count=5", kWarning, "damaged-1, read as new"},
        FileCase{"CutOff",
                 kSound.substr(0, 50),
                 {},
                 Answer::Fresh,
                 {},
                 kSound.substr(0, 50),
                 kWarning,
                 "damaged-1, read as new"},
        FileCase{"InvalidValue",
                 "<Crate><count>x</count></Crate>",
                 {},
                 Answer::Fresh,
                 {},
                 "<Crate><count>x</count></Crate>",
                 kWarning,
                 "count: \"x\""},
        FileCase{"OutOfRange",
                 "<Crate><count>99999999999</count></Crate>",
                 {},
                 Answer::Fresh,
                 {},
                 "<Crate><count>99999999999</count></Crate>",
                 kWarning,
                 "damaged-1"},
        FileCase{"Empty", "", {}, Answer::Fresh, {}, "", kWarning, "damaged-1"},
        FileCase{"AFolderInTheWay", "/", {}, Answer::Fresh, {}, "/", kWarning, "not a regular file"},
        FileCase{"LeftoverTemporary",
                 kSound,
                 "<Crate><cou",
                 Answer::Stored,
                 kSound,
                 {},
                 kWarning,
                 "discarded the unfinished write"},
        FileCase{"LeftoverTemporaryOnly",
                 {},
                 "<Crate><cou",
                 Answer::Fresh,
                 {},
                 {},
                 kWarning,
                 "discarded the unfinished write"},
        FileCase{"Unreadable", "big", {}, Answer::None, "big", {}, kError, "not written over"}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(XmlPath, TheNameFollowsThePersistentPathDirectlyAndReadsBack) {
    SaveFolders folders;
    EXPECT_EQ(XmlPath::FilePath("money_data"), folders.Beside("money_data.xml").string());
    const engine::FileWrite write = XmlPath::Set("money_data", Crate{5, false});
    // Set may hand back its handle before the write is finished, so the outcome and the file are
    // looked at after the wait.
    write.Wait();
    EXPECT_EQ(write.outcome(), engine::FileWrite::Outcome::Written);
    EXPECT_FALSE(fs::exists(folders.Persistent() / "money_data.xml")) << "beside the folder, not inside";
    EXPECT_EQ(
        ReadText(folders.Beside("money_data.xml")),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Crate>\n  <count>5</count>\n  <open>false</open>\n"
        "</Crate>\n");
    EXPECT_EQ(XmlPath::Get<Crate>("money_data"), (Crate{5, false}));
}

// A read must find what the last save wrote, even while the writer thread is
// still at it, and never take that save's temporary file for a leftover.
TEST(XmlPath, GetWaitsForAWriteOfItsFileStillUnderWay) {
    SaveFolders folders;
    XmlPath::Set("box", Crate{1, true}).Wait();
    WriteGate gate;
    // The gate is armed before Set and waited on after it, so the write is certainly under way
    // when the read starts. The first save has been waited for and does not use up the hold.
    gate.HoldNext();
    const engine::FileWrite write = XmlPath::Set("box", Crate{2, false});
    gate.WaitUntilHeld();
    auto read = std::async(std::launch::async, [] { return XmlPath::Get<Crate>("box"); });
    // A timeout is the pass here: the read has not answered within 50 ms while the write is held.
    // The gate must be released before read.get(), or the read and the held write would both wait
    // for good.
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    gate.Release();
    EXPECT_EQ(read.get(), (Crate{2, false}));
    EXPECT_EQ(write.outcome(), engine::FileWrite::Outcome::Written);
}

TEST(XmlPath, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    SaveFolders folders;
    XmlPath::Set("box", Crate{1, true}).Wait();
    // A non-empty folder stands where the temporary file would go, so the write cannot create it
    // and box.xml keeps the first record.
    fs::create_directories(folders.Beside("box.xml.tmp") / "inside");
    const engine::FileWrite write = XmlPath::Set("box", Crate{2, false});
    write.Wait();
    EXPECT_TRUE(write.failed());
    EXPECT_FALSE(write.error().empty());
    LogCapture log;
    EXPECT_EQ(XmlPath::Get<Crate>("box"), (Crate{1, true}));
}

TEST(XmlPath, AResourceIsReadOnlyWhenItsNameExistsInThePersistentFolder) {
    SaveFolders folders;
    WriteText(folders.Data() / "Resources" / "box.xml", kSound);
    LogCapture log;
    EXPECT_EQ(XmlPath::LoadResources<Crate>("box"), Crate{}) << "no box.xml beside the persistent folder";
    // This text is not XML, yet the resource loads: the file beside the persistent folder has to
    // exist, but its contents are not used.
    WriteText(folders.Beside("box.xml"), "anything");
    EXPECT_EQ(XmlPath::LoadResources<Crate>("box"), (Crate{5, false}));
    EXPECT_TRUE(log.Entries().empty());

    // The reverse case: the name exists beside the folder but there is no such resource, and a
    // default record comes back with a warning.
    WriteText(folders.Beside("gone.xml"), "anything");
    EXPECT_EQ(XmlPath::LoadResources<Crate>("gone"), Crate{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no resource"));

    WriteText(folders.Data() / "Resources" / "box.xml", "<Crate><count>x</count></Crate>");
    log.Clear();
    EXPECT_EQ(XmlPath::LoadResources<Crate>("box"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds no Crate"));
    EXPECT_EQ(ReadText(folders.Data() / "Resources" / "box.xml"), "<Crate><count>x</count></Crate>")
        << "a resource is never set aside";

    WriteText(folders.Data() / "Resources" / "box.xml", "<Barrel />");
    // Both failures use the same words, so the log is cleared to tell this one, a Warning for
    // another record, from the Error given for a bad value.
    log.Clear();
    EXPECT_EQ(XmlPath::LoadResources<Crate>("box"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no Crate"));
}

}  // namespace
