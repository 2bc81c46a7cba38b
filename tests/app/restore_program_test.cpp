// The built program, run the way `make play` runs it, over a data folder of
// the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/demo_content.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;
using app_test::RewardCoins;
using app_test::RunRestore;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

// The trace from the line holding `from` up to the line holding `to`; empty
// when either is missing.
std::string Between(const std::string& trace, const std::string& from, const std::string& to) {
    // The search for `to` begins at `from`, so an earlier `to` does not count. When `from` is
    // missing, `end` takes over npos, and the one check below covers both cases.
    const std::size_t begin = trace.find(from);
    const std::size_t end = begin == std::string::npos ? begin : trace.find(to, begin);
    return end == std::string::npos ? std::string() : trace.substr(begin, end - begin);
}

// The stages a run through these vehicles plays: each of theirs, and once a
// run the first stage again, replayed from the stage list.
std::string PlayedStages(const std::vector<int>& vehicles) {
    // The vehicles are zero-based indexes into the table, while the trace numbers them from 1. For
    // {0}, the pickup's 7 stages and the replayed one give "8 stages"; for {1}, the bus's 8 give
    // "9 stages".
    const auto table = app::DemoVehicles();
    std::size_t stages = 1;
    for (int v : vehicles) stages += table[static_cast<std::size_t>(v)].car.listCarStage.size();
    return std::to_string(stages) + " stages";
}

class RestoreProgram : public ::testing::Test {
protected:
    // Only the path is made here, not the folder. Tests that plant something in it create it
    // first; the others leave that to the program.
    std::filesystem::path Data() const { return folder.Path() / "data"; }
    // Taking the program's own default name lets a test plant or read the very file the program
    // uses.
    std::filesystem::path Store() const { return Data() / engine::FileKeyValueStore::kDefaultFileName; }
    // Beside the data folder, under its name.
    std::filesystem::path Wallet() const { return folder.Path() / "datamoney_data.xml"; }

    // The caught output goes straight into this folder, beside the data folder and not inside it,
    // so tests can count what the program itself left in the data.
    TempFolder folder;
};

// The second run is a day after the first.
TEST_F(RestoreProgram, ASecondRunGoesOnFromTheProgressOfTheFirst) {
    // The clock is given on the command line, so the calendar entry does not depend on the day the
    // test is run.
    const auto first = RunRestore(
        {"--data", Data().string(), "--vehicles", "1", "--clock", "2026-01-02T09:30:00.0000000+00:00"},
        folder.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(Has(first.out, "screen UILoading opened")) << first.out;
    EXPECT_TRUE(Has(first.out, "vehicle 1 (Pickup) started"));
    EXPECT_TRUE(Has(first.out, "part chosen for vehicle 1 (Pickup)"));
    // Cutting out this one task keeps the progress lines of other tasks from satisfying the checks
    // below. If either mark is missing the text is empty and all four checks fail.
    const std::string tyre =
        Between(first.out, "\"Change the tyre\" started (TyreChnageCar)", "\"Change the tyre\" done");
    for (const char* fifths : {"progress 40%", "progress 60%", "progress 80%", "progress 100%"})
        EXPECT_TRUE(Has(tyre, fifths)) << "the wheel change moves the bar a fifth a step:\n" << tyre;
    EXPECT_TRUE(Has(first.out, "ad shown: rewarded video"));
    EXPECT_TRUE(Has(first.out, "task 1 of 4 \"Buff the body\" done"));
    EXPECT_TRUE(Has(first.out, "vehicle 1 (Pickup) restored"));
    EXPECT_FALSE(Has(first.out, "vehicle 2 (Bus) started")) << "one vehicle was asked for";
    EXPECT_FALSE(Has(first.out, "ad shown: app-open ad")) << "nothing was played before this launch";
    EXPECT_TRUE(Has(first.out, "stage 4 of 7 \"Yard\" done")) << "trash, tree, moss and mud";
    EXPECT_TRUE(Has(first.out, "stage 6 of 7 \"Front\" done"))
        << "the bonnet hammered out, the front swapped";
    EXPECT_TRUE(Has(first.out, "task 4 of 4 \"Send off the pickup\" done"));
    EXPECT_TRUE(Has(first.out, "summary: 1 vehicle restored (" + PlayedStages({0}) + ")")) << first.out;
    EXPECT_TRUE(Has(first.out, "the next run starts at vehicle 2 (Bus), stage 1"));
    EXPECT_TRUE(Has(first.out, "quest QuestA paid 100"));
    EXPECT_TRUE(Has(first.out, "check-in: entry 1 of 7 taken (+20 coins)")) << first.out;
    EXPECT_TRUE(Has(first.out, "coins), 4 turns left")) << "a spin on the home screen";
    // The vehicle's 100 and the quest's 100, and what the calendar and the wheel gave.
    const int firstWallet = 200 + RewardCoins(first.out);
    EXPECT_TRUE(Has(first.out, "summary: wallet of " + std::to_string(firstWallet) +
                                   " coins and 1 skip kept in " + Wallet().string()))
        << first.out;
    EXPECT_EQ(first.err, "");

    // Nothing on the command line says where to go on: the vehicle, the calendar entry, the turns
    // and the wallet must all come from what the first run saved.
    const auto second = RunRestore(
        {"--data", Data().string(), "--vehicles", "1", "--clock", "2026-01-03T09:30:00.0000000+00:00"},
        folder.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(Has(second.out, "ad shown: app-open ad")) << "a returning player gets the app-open offer";
    EXPECT_TRUE(Has(second.out, "vehicle 2 (Bus) started")) << second.out;
    EXPECT_FALSE(Has(second.out, "vehicle 1 (Pickup) started"));
    // These lines are looked for one by one in the whole trace, so their order is not checked.
    for (const char* done :
         {"task 1 of 4 \"Spray the insects off\" done", "task 2 of 4 \"Rinse the foam\" done",
          "task 3 of 4 \"Blow the dust off\" done", "task 4 of 4 \"Vacuum the floor\" done",
          "task 1 of 2 \"Buff the sides\" done", "task 2 of 2 \"Foam the sides\" done",
          "task 1 of 3 \"Fit the new front\" done", "task 2 of 3 \"Knock out the broken glass\" done",
          "task 3 of 3 \"Scrape the stickers\" done"})
        EXPECT_TRUE(Has(second.out, done)) << done;
    EXPECT_FALSE(Has(second.out, "warning:")) << second.out;
    EXPECT_TRUE(Has(second.out, "vehicle 2 (Bus) restored"));
    EXPECT_TRUE(Has(second.out, "stage 4 of 8 \"Roof\" done"));
    EXPECT_TRUE(Has(second.out, "task 3 of 3 \"Send off the bus\" done"));
    EXPECT_TRUE(Has(second.out, "summary: 1 vehicle restored (" + PlayedStages({1}) + ")")) << second.out;
    EXPECT_TRUE(Has(second.out, "\"Change the wheel\" started (TyreChnageBus)"));
    EXPECT_TRUE(Has(second.out, "quest QuestA paid 150")) << "its raised reward";
    EXPECT_TRUE(Has(second.out, "check-in: entry 2 of 7 taken (+30 coins)")) << "a day later, the next entry";
    EXPECT_FALSE(Has(second.out, "check-in: entry 1 of 7"));
    // The first run left 4 turns and the spin of this run takes one, which shows that the count
    // was read back from the saved data.
    EXPECT_TRUE(Has(second.out, "coins), 3 turns left"));
    // The 250 is 100 for the vehicle and the quest's raised 150. Starting from a wallet of 250,
    // with 30 from the calendar and 40 from the wheel, it would come to 570.
    EXPECT_TRUE(Has(second.out, "summary: wallet of " +
                                    std::to_string(firstWallet + 250 + RewardCoins(second.out)) +
                                    " coins and 1 skip"))
        << "the wallet goes on from the first run's\n"
        << second.out;

    // RunRestore returns only when the program has ended, so the store is opened here after its
    // last save.
    engine::FileKeyValueStore store(Data());
    // Two runs of one vehicle each have moved the progress on by two.
    EXPECT_EQ(store.GetInt("LevelUnlock"), 2);
    // The default of -1 tells a key that was never saved from a saved 0. Keys count vehicles from
    // 0, so car_0 is vehicle 1.
    EXPECT_EQ(store.GetInt("car_0-tyres", -1), 1) << "the first run's part choice is kept";
    EXPECT_EQ(store.GetInt("car_1-paintColor", -1), 1);
}

TEST_F(RestoreProgram, QuietPrintsOnlyTheSummary) {
    const auto run = RunRestore({"--quiet", "--data", Data().string()}, folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Without --vehicles the run goes through the whole table, so the expected stages are summed
    // over every index.
    std::vector<int> all(app::DemoVehicles().size());
    for (std::size_t v = 0; v < all.size(); ++v) all[v] = static_cast<int>(v);
    EXPECT_TRUE(Has(
        run.out, "summary: " + std::to_string(all.size()) + " vehicles restored (" + PlayedStages(all) + ")"))
        << run.out;
    EXPECT_FALSE(Has(run.out, "["));
}

struct BadLine {
    std::vector<std::string> arguments;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine.
// Without it, a failing case would be shown as raw bytes.
void PrintTo(const BadLine& line, std::ostream* out) {
    for (const std::string& argument : line.arguments) *out << argument << ' ';
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from RestoreProgram.
class BadOptions : public RestoreProgram, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadOptions, AreRefusedWithAMessageAndLeaveTheSavedProgressAlone) {
    std::filesystem::create_directories(Data());
    // Any save over this text would show in the comparison at the end.
    WriteText(Store(), "kept as it is");
    // The valid --data comes first, which is what makes the case with another --data a repeated
    // option.
    std::vector<std::string> arguments = {"--data", Data().string()};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());

    const auto run = RunRestore(arguments, folder.Path());
    // A bad command line answers 1; a place that cannot hold the progress or the wallet answers 2
    // in the tests below.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Has(run.err, GetParam().message)) << run.err;
    EXPECT_TRUE(Has(run.err, "usage:")) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadText(Store()), "kept as it is");
    // The one entry is the planted store, so a leftover temporary file would raise the count and
    // fail the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data()), {}), 1)
        << "nothing else was written";
}

// A value is refused when it is zero, a word, a number with text after it, absent, another option,
// or just past the upper limit: 10001 is the first number too many.
INSTANTIATE_TEST_SUITE_P(Lines, BadOptions,
                         ::testing::Values(BadLine{{"--bogus"}, "unknown option --bogus"},
                                           BadLine{{"--vehicles", "0"}, "--vehicles needs a whole number"},
                                           BadLine{{"--vehicles", "two"}, "--vehicles needs a whole number"},
                                           BadLine{{"--vehicles", "3x"}, "--vehicles needs a whole number"},
                                           BadLine{{"--vehicles"}, "--vehicles needs a value"},
                                           BadLine{{"--vehicles", "--quiet"}, "not the option --quiet"},
                                           BadLine{{"--vehicles", "10001"}, "from 1 to 10000"},
                                           BadLine{{"--data", "elsewhere"}, "--data given twice"},
                                           BadLine{{"--quiet=yes"}, "--quiet takes no value"},
                                           BadLine{{"play"}, "unexpected argument \"play\""}));

TEST_F(RestoreProgram, AFolderThatCannotHoldTheProgressIsReportedBeforeAnythingIsPlayed) {
    const std::filesystem::path file = folder.Path() / "a file";
    WriteText(file, "not a folder");
    // The first path is a regular file and the second lies below one, so neither can be made into
    // a folder.
    for (const std::filesystem::path& data : {file, file / "below"}) {
        SCOPED_TRACE(data.string());
        const auto run = RunRestore({"--data", data.string()}, folder.Path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(Has(run.err, "cannot keep the progress")) << run.err;
        EXPECT_FALSE(Has(run.out, "started"));
    }
    EXPECT_EQ(ReadText(file), "not a folder");
}

TEST_F(RestoreProgram, AWalletPlaceThatCannotBeWrittenIsReportedBeforeAnythingIsPlayed) {
    std::filesystem::path blocker = Wallet();
    // The += joins the text without a separator, giving "datamoney_data.xml.write-test" beside the
    // wallet. A folder of that name cannot be opened for writing as a file.
    blocker += ".write-test";
    std::filesystem::create_directories(blocker);
    // The file inside keeps the folder from being cleared away by a plain remove, which works only
    // on an empty one.
    WriteText(blocker / "inside", "not ours");
    const auto run = RunRestore({"--data", Data().string()}, folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Has(run.err, "restore: cannot keep the wallet")) << run.err;
    EXPECT_FALSE(Has(run.out, "started")) << run.out;
    EXPECT_FALSE(std::filesystem::exists(Wallet()));
}

// A folder that takes a scratch file can still refuse the store itself; that
// too must stop the run before anything is played, with the reason, however
// quiet the run was asked to be.
struct UnusableStore {
    // This becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Puts the obstacle in place. It is called once, when the data folder already exists.
    std::function<void(const std::filesystem::path& data, const std::filesystem::path& store)> make;
    std::string shellSetUp;
    std::string reason;
};

void PrintTo(const UnusableStore& c, std::ostream* out) {
    *out << c.name;
}

class UnusableStores : public RestoreProgram, public ::testing::WithParamInterface<UnusableStore> {};

TEST_P(UnusableStores, StopTheRunBeforeAnythingIsPlayed) {
    std::filesystem::create_directories(Data());
    // Both runs meet the same obstacle, so the first must leave it as it stands for the second to
    // be refused too.
    GetParam().make(Data(), Store());
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "chatty");
        std::vector<std::string> arguments = {"--data", Data().string()};
        if (quiet) arguments.push_back("--quiet");
        const auto run = RunRestore(arguments, folder.Path(), GetParam().shellSetUp);
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
        EXPECT_TRUE(Has(run.err, "restore: cannot keep the progress")) << run.err;
        EXPECT_TRUE(Has(run.err, GetParam().reason)) << run.err;
        EXPECT_FALSE(Has(run.out, "started")) << run.out;
        EXPECT_FALSE(Has(run.out, "summary")) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableStores,
    ::testing::Values(
        UnusableStore{"TemporaryNameTakenByAFolder",
                      [](const std::filesystem::path&, const std::filesystem::path& store) {
                          // The copy is needed because += changes the path in place. The suffix
                          // joins the file name itself: "prefs.kv" becomes "prefs.kv.tmp".
                          const std::filesystem::path tmp = std::filesystem::path(store) += ".tmp";
                          std::filesystem::create_directory(tmp);
                          WriteText(tmp / "inside", "not ours");
                      },
                      "", "prefs.kv.tmp: Is a directory"},
        UnusableStore{"FileSizeLimitBelowTheStore",
                      [](const std::filesystem::path& data, const std::filesystem::path&) {
                          engine::FileKeyValueStore store(data);
                          // The store is filled in the test's own process, where the limit does
                          // not hold. Shells count the 2 in blocks of 512 or 1024 bytes, so the
                          // program may write 2048 bytes at most, less than this value alone.
                          store.SetString("TimeStart", std::string(4096, 'x'));
                      },
                      "ulimit -f 2", "File too large"},
        UnusableStore{"LinkLeadingNowhere",
                      [](const std::filesystem::path& data, const std::filesystem::path& store) {
                          // The folder "gone" does not exist, so the link cannot be read through,
                          // nor can a file be created through it.
                          std::filesystem::create_symlink(data / "gone" / "prefs.kv", store);
                      },
                      "", "which cannot be followed"},
        UnusableStore{"LargerThanAnyStore",
                      [](const std::filesystem::path&, const std::filesystem::path& store) {
                          WriteText(store, "kvstore 1\n");
                          // One byte over the limit is the smallest size to be refused. The file
                          // is extended with zero bytes, which many file systems do not actually
                          // store.
                          std::filesystem::resize_file(store, engine::FileKeyValueStore::kMostFileBytes + 1);
                      },
                      "", "larger than the 64 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
