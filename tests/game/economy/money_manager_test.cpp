/*
 * Checks the wallet three ways after each operation: the record in memory, the record in
 * money_data.xml and the MoneyData announcements. A table of cases covers the single operations
 * and their limits, and the tests after it cover damaged files, reloading, the instance and saves
 * that fail. Files are written into temporary folders before Launch, because the wallet loads as
 * soon as it is enabled. Saves go through FileWriter and may still be under way when an operation
 * returns, so the tests wait for it before they read or replace the file.
 */
#include "game/economy/money_manager.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/serial/xml_record.hpp"
#include "engine/storage/file_writer.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/economy/economy_support.hpp"
#include "tests/game/support/stored_records.hpp"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::testing_support::ReadText;
using engine::testing_support::WriteText;

constexpr double kFrame = 1.0 / 64;

class WalletTest : public testing::Test {
protected:
    fs::path File() const { return folders.Beside("money_data.xml"); }
    // As another launch would have left it, once the wallet's own writes are done.
    void Store(const MoneyData& data) {
        // Without this wait, a save still under way could land after the text below and overwrite
        // it.
        engine::FileWriter::Wait(File());
        WriteText(File(), engine::WriteXml(data));
    }
    // Waits for pending saves and then parses the file. No file gives nullopt, which keeps "never
    // written" apart from a record of zeros.
    std::optional<MoneyData> OnDisk() const {
        engine::FileWriter::Wait(File());
        if (!fs::exists(File())) return std::nullopt;
        return engine::ReadXml<MoneyData>(ReadText(File()));
    }
    // The object is active, so the wallet loads before this returns and the file must be in place
    // by then. An earlier wallet is not removed; tests that launch again destroy it first.
    MoneyManager& Launch() {
        auto& object = scene.CreateObject("MoneyManager");
        return object.AddComponent<MoneyManager>();
    }

    // Members are destroyed in reverse order, so the scene and its wallet are gone before the
    // folders they save into.
    stored_records::SaveFolders folders;
    engine::Scene scene;
    LogCapture log;
};

// None performs nothing after the launch, for cases that check loading alone.
enum class Op { None, Collect, CollectSkip, Pay, PaySkip, SetAdStatus, UpHelpLevel };

struct WalletCase {
    const char* name;
    std::optional<std::string> start;  // the file's text; none: no file
    Op op;
    // Passed to the operation as it is, except that SetAdStatus takes 0 as off and anything else
    // as on.
    int value;
    MoneyData record;               // GetData afterwards
    // Leaving this out compares the file with `start` character for character, so such a case must
    // give a start text.
    std::optional<MoneyData> file;  // the file's record afterwards; none: as it started
    bool announced;                 // one announcement carrying `record`
};

class WalletCases : public WalletTest, public testing::WithParamInterface<WalletCase> {};

void Apply(MoneyManager& wallet, Op op, int value) {
    switch (op) {
        case Op::None:
            break;
        case Op::Collect:
            wallet.Collect(value);
            break;
        case Op::CollectSkip:
            wallet.CollectSkip(value);
            break;
        case Op::Pay:
            wallet.Pay(value);
            break;
        case Op::PaySkip:
            wallet.PaySkip(value);
            break;
        case Op::SetAdStatus:
            wallet.SetAdStatus(value != 0);
            break;
        case Op::UpHelpLevel:
            wallet.UpHelpLevel(value);
            break;
    }
}

TEST_P(WalletCases, RecordFileAndAnnouncement) {
    const WalletCase& c = GetParam();
    // No start text means no file at all, which is a first start, not an empty file.
    if (c.start) WriteText(File(), *c.start);
    // Listens from before the launch, so an announcement made while loading would be counted too
    // and fail the cases that expect none.
    Heard<MoneyData> heard;
    MoneyManager& wallet = Launch();
    Apply(wallet, c.op, c.value);

    EXPECT_EQ(wallet.GetData(), c.record);
    EXPECT_EQ(wallet.GetPoint(), c.record.point);
    EXPECT_EQ(wallet.GetSkip(), c.record.skip);
    EXPECT_EQ(wallet.GetHelpLevel(), c.record.helpLevel);
    EXPECT_EQ(wallet.GetAdStatus(), c.record.isAdOn);
    if (c.file) {
        EXPECT_EQ(OnDisk(), c.file);
    } else {
        // A save that should not have happened must have time to reach the disk, or the comparison
        // could pass too early.
        engine::FileWriter::Wait(File());
        EXPECT_EQ(ReadText(File()), *c.start) << "the file is left as it was";
    }
    // Compares the whole list, so a second announcement, or one with another record, fails as
    // well.
    EXPECT_EQ(heard.items, c.announced ? std::vector<MoneyData>{c.record} : std::vector<MoneyData>{});
}

std::string Stored(const MoneyData& data) {
    return engine::WriteXml(data);
}

// What a first start writes: no points, one skip, help level 1 and ads on. It differs from a
// record of zeros, which is what a wallet holds without a loaded record.
constexpr MoneyData kDefault{0, 1, 1, true};
// Every field differs from kDefault, so a field that is lost or set back by an operation shows up.
const MoneyData kTwenty{20, 3, 2, false};

// Paying stops at zero but collecting does not: from 20, Pay(30) leaves 0 while Collect(-25)
// leaves -5. Negative payments add, so Pay(-5) gives 25, and Pay(INT_MIN), whose negation fits no
// int, is held at INT_MAX. UpHelpLevel neither saves nor announces. Elements missing from the file
// read as 0 or false, not as the first-start values. A file of another record leaves a record of
// zeros that no operation changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalletCases,
    testing::Values(
        WalletCase{"FirstStartWritesTheDefault", {}, Op::None, 0, kDefault, kDefault, false},
        WalletCase{"CollectSaves", {}, Op::Collect, 5, {5, 1, 1, true}, MoneyData{5, 1, 1, true}, true},
        WalletCase{"ANegativeCollectTakesAway",
                   Stored(kTwenty),
                   Op::Collect,
                   -25,
                   {-5, 3, 2, false},
                   MoneyData{-5, 3, 2, false},
                   true},
        WalletCase{"PayStopsAtZero",
                   Stored(kTwenty),
                   Op::Pay,
                   30,
                   {0, 3, 2, false},
                   MoneyData{0, 3, 2, false},
                   true},
        WalletCase{"ANegativePayAdds",
                   Stored(kTwenty),
                   Op::Pay,
                   -5,
                   {25, 3, 2, false},
                   MoneyData{25, 3, 2, false},
                   true},
        WalletCase{"CollectSkipSaves",
                   Stored(kTwenty),
                   Op::CollectSkip,
                   2,
                   {20, 5, 2, false},
                   MoneyData{20, 5, 2, false},
                   true},
        WalletCase{"PaySkipStopsAtZero",
                   Stored(kTwenty),
                   Op::PaySkip,
                   4,
                   {20, 0, 2, false},
                   MoneyData{20, 0, 2, false},
                   true},
        WalletCase{
            "SetAdStatusSaves", {}, Op::SetAdStatus, 0, {0, 1, 1, false}, MoneyData{0, 1, 1, false}, true},
        WalletCase{"UpHelpLevelChangesMemoryOnly",
                   Stored(kTwenty),
                   Op::UpHelpLevel,
                   1,
                   {20, 3, 3, false},
                   {},
                   false},
        // Counters held at the int range instead of wrapping.
        WalletCase{"CollectSaturates",
                   Stored({INT_MAX, 1, 1, true}),
                   Op::Collect,
                   INT_MAX,
                   {INT_MAX, 1, 1, true},
                   MoneyData{INT_MAX, 1, 1, true},
                   true},
        WalletCase{"ANegativeCollectSaturates",
                   Stored({INT_MIN + 1, 1, 1, true}),
                   Op::Collect,
                   -5,
                   {INT_MIN, 1, 1, true},
                   MoneyData{INT_MIN, 1, 1, true},
                   true},
        WalletCase{"PayOfTheLeastIntSaturates",
                   Stored(kTwenty),
                   Op::Pay,
                   INT_MIN,
                   {INT_MAX, 3, 2, false},
                   MoneyData{INT_MAX, 3, 2, false},
                   true},
        WalletCase{"CollectSkipSaturates",
                   Stored({0, INT_MAX - 1, 1, true}),
                   Op::CollectSkip,
                   9,
                   {0, INT_MAX, 1, true},
                   MoneyData{0, INT_MAX, 1, true},
                   true},
        WalletCase{"PaySkipOfTheLeastIntSaturates",
                   Stored({0, 1, 1, true}),
                   Op::PaySkip,
                   INT_MIN,
                   {0, INT_MAX, 1, true},
                   MoneyData{0, INT_MAX, 1, true},
                   true},
        WalletCase{"UpHelpLevelSaturates",
                   Stored({0, 1, INT_MAX - 1, true}),
                   Op::UpHelpLevel,
                   INT_MAX,
                   {0, 1, INT_MAX, true},
                   {},
                   false},
        WalletCase{"MissingElementsReadAsFresh",
                   "<MoneyData><point>5</point></MoneyData>",
                   Op::None,
                   0,
                   {5, 0, 0, false},
                   {},
                   false},
        // Another record's file: no record, so nothing changes and nothing is written.
        WalletCase{"AnotherRecordLeavesTheWalletInert",
                   "<QuestData><saveds /></QuestData>",
                   Op::Collect,
                   5,
                   {0, 0, 0, false},
                   {},
                   false},
        WalletCase{"AnotherRecordIgnoresUpHelpLevel",
                   "<QuestData />",
                   Op::UpHelpLevel,
                   5,
                   {0, 0, 0, false},
                   {},
                   false}),
    [](const testing::TestParamInfo<WalletCase>& info) { return info.param.name; });

// A damaged wallet is kept aside and the wallet starts as on a first start.
TEST_F(WalletTest, ADamagedFileIsKeptAsideAndTheDefaultWritten) {
    // Four kinds of damage: a record cut off after 60 characters, text that is no XML, a point
    // that is no number, and a number too large for an int.
    const std::string damaged[] = {
        engine::WriteXml(MoneyData{5, 1, 2, true}).substr(0, 60),
        "not xml",
        "<MoneyData><point>x</point></MoneyData>",
        "<MoneyData><point>99999999999</point></MoneyData>",
    };
    for (const std::string& text : damaged) {
        std::error_code ec;
        // Frees the name from the round before, so each damaged text is again kept under the
        // suffix 1.
        fs::remove(folders.Beside("money_data.xml.damaged-1"), ec);
        WriteText(File(), text);
        log.Clear();
        MoneyManager& wallet = Launch();
        EXPECT_EQ(wallet.GetData(), kDefault) << text;
        EXPECT_EQ(OnDisk(), kDefault) << text;
        EXPECT_EQ(ReadText(folders.Beside("money_data.xml.damaged-1")), text);
        // Exactly one entry, the warning naming the copy; writing the default adds none. The log
        // was cleared at the start of the round for this count.
        ASSERT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "money_data.xml.damaged-1"));
        // Removes this round's wallet, so the next text is read by a new one and no second wallet
        // lives in the scene.
        scene.DestroyImmediate(wallet.gameObject());
    }
}

TEST_F(WalletTest, AnotherRecordsFileIsLeftAloneWithAWarning) {
    // Well-formed XML with another root is not treated as damage: the launch gives a single
    // warning and the file stays in its place.
    WriteText(File(), "<QuestData />");
    Launch();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds no MoneyData"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(WalletTest, GetDataBeforeAnyEnableIsAFreshRecord) {
    auto& object = scene.CreateObject("MoneyManager");
    // Switched off before the component is added, so nothing is loaded yet: the record is all
    // zeros and no file appears. Enabling then does the first start and writes the default.
    object.SetActive(false);
    MoneyManager& wallet = object.AddComponent<MoneyManager>();
    EXPECT_EQ(wallet.GetData(), (MoneyData{0, 0, 0, false}));
    EXPECT_FALSE(fs::exists(File()));
    object.SetActive(true);
    EXPECT_EQ(wallet.GetData(), kDefault);
}

TEST_F(WalletTest, AHelpLevelRaisedWithoutASaveIsLostAtTheNextLaunchAndKeptByAnyLaterSave) {
    Store(kTwenty);
    MoneyManager* wallet = &Launch();
    // Raises 2 to 3 in memory only. Destroying the wallet does not save it, so the next launch
    // reads 2 again.
    wallet->UpHelpLevel(1);
    scene.DestroyImmediate(wallet->gameObject());
    wallet = &Launch();
    EXPECT_EQ(wallet->GetHelpLevel(), 2);

    wallet->UpHelpLevel(1);
    // Collecting 0 leaves the points alone but still saves the whole record, and the raised help
    // level goes to disk with it.
    wallet->Collect(0);
    scene.DestroyImmediate(wallet->gameObject());
    wallet = &Launch();
    EXPECT_EQ(wallet->GetHelpLevel(), 3);
}

TEST_F(WalletTest, EveryEnableReloadsTheFile) {
    MoneyManager& wallet = Launch();
    wallet.gameObject().SetActive(false);
    // Replaces the file while the wallet is disabled. Its memory still holds the earlier record,
    // so the 7 can come only from a new load on enabling.
    Store({7, 1, 1, true});
    wallet.gameObject().SetActive(true);
    EXPECT_EQ(wallet.GetPoint(), 7);
}

TEST_F(WalletTest, TheInstanceIsTheLiveWalletOfTheScene) {
    EXPECT_EQ(MoneyManager::Instance(), nullptr);
    MoneyManager& wallet = Launch();
    EXPECT_EQ(MoneyManager::Instance(), &wallet);
    // Destroying the wallet must clear the instance, or callers would be handed a pointer to a
    // dead object.
    scene.DestroyImmediate(wallet.gameObject());
    EXPECT_EQ(MoneyManager::Instance(), nullptr);
}

// The disk refusing a save loses nothing: the old file stays, the player's
// coins stay in memory, the failure is told once, and the next save that works
// writes the whole record.
TEST_F(WalletTest, AFailedSaveIsToldOnceAndTheNextSaveWritesTheWholeRecord) {
    Store(kTwenty);
    MoneyManager& wallet = Launch();
    // A folder with something in it takes the name of the save's temporary file, so the write
    // fails before the real file is touched.
    const fs::path blocker = folders.Beside("money_data.xml.tmp");
    fs::create_directories(blocker / "inside");

    wallet.Collect(5);
    // Waits for the write to end and then steps a frame, so the two saves fail one after the other
    // and the log can be judged after both.
    engine::FileWriter::Wait(File());
    scene.Step(kFrame);
    wallet.Collect(5);
    engine::FileWriter::Wait(File());
    scene.Step(kFrame);
    EXPECT_EQ(log.Count("the wallet could not be saved"), 1);
    // The disk still holds the 20 points from before, while memory has 20 + 5 + 5 = 30.
    EXPECT_EQ(OnDisk(), kTwenty);
    EXPECT_EQ(wallet.GetPoint(), 30);

    fs::remove_all(blocker);
    // Changes the skips alone, from 3 to 2, yet the file must also receive the 10 points whose
    // saves failed.
    wallet.PaySkip(1);
    engine::FileWriter::Wait(File());
    scene.Step(kFrame);
    EXPECT_EQ(OnDisk(), (MoneyData{30, 2, 2, false}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "saved again"));
    // Still 1: the save that worked logged its own Info entry and did not repeat the failure.
    EXPECT_EQ(log.Count("the wallet could not be saved"), 1);
}

}  // namespace
