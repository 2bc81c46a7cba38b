// What a launch does with stored entries it cannot use: each is read again at
// every start, so none may take the program down or keep it from playing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/run_game.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;

std::string Brackets(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// About 130 KB of one flat list.
std::string WideList() {
    std::string text = "[";
    for (int i = 0; i < 14000; ++i) text += R"({"id":1},)";
    return text + "7]";
}

struct StoredCase {
    const char* name;
    std::function<void(engine::KeyValueStore&)> store;
    std::string played;   // a line the trace must hold
    std::string warning;  // the start of the game's warning about the entry; empty for none
};

void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredText : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredText, IsRefusedOrWrappedAndTheLaunchPlaysOn) {
    const StoredCase& c = GetParam();
    engine::testing_support::TempFolder folder;
    {
        engine::FileKeyValueStore store(folder.Path() / "data");
        c.store(store);
    }
    app::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.vehicles = 1;
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(app::RunGame(options, out, err), app::kExitPlayed) << err.str();
    EXPECT_TRUE(Has(out.str(), c.played)) << out.str();
    EXPECT_TRUE(Has(out.str(), "summary: 1 vehicle restored")) << out.str();
    // In the trace while the game plays, on the error stream while the scene is built.
    if (!c.warning.empty()) {
        EXPECT_TRUE(Has(out.str(), "warning: " + c.warning) || Has(err.str(), "restore: " + c.warning))
            << out.str() << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StoredText,
    ::testing::Values(
        StoredCase{"DeepPartChoices",
                   [](engine::KeyValueStore& s) { s.SetString("rewards_level_0", Brackets(70000)); },
                   "vehicle 1 (Pickup) restored",
                   "LevelManager: \"rewards_level_0\" is not a list of part choices"},
        StoredCase{"UnclosedPartChoices",
                   [](engine::KeyValueStore& s) { s.SetString("rewards_level_0", std::string(70000, '[')); },
                   "vehicle 1 (Pickup) restored", "LevelManager: \"rewards_level_0\""},
        StoredCase{"WidePartChoices",
                   [](engine::KeyValueStore& s) { s.SetString("rewards_level_0", WideList()); },
                   "vehicle 1 (Pickup) restored", "LevelManager: \"rewards_level_0\""},
        StoredCase{"DeepAdvertisingSettings",
                   [](engine::KeyValueStore& s) { s.SetString("Ads_Settings", Brackets(70000)); },
                   "vehicle 1 (Pickup) restored", "Ads_Settings holds no advertising settings record"},
        // Around the demo's table of four vehicles: -1 is the last, and INT_MIN a multiple of four.
        StoredCase{"NegativeFurthestVehicle", [](engine::KeyValueStore& s) { s.SetInt("LevelUnlock", -1); },
                   "vehicle 4 (Jeep) restored", ""},
        StoredCase{"LeastFurthestVehicle", [](engine::KeyValueStore& s) { s.SetInt("LevelUnlock", INT_MIN); },
                   "vehicle 1 (Pickup) restored", ""},
        // Set aside: the quests start afresh and pay as on a first launch.
        StoredCase{"DamagedQuests",
                   [](engine::KeyValueStore& s) {
                       s.SetString("QuestManager",
                                   "<QuestData><saveds><QuestSaved><kind>QuestC</kind></QuestSaved></saveds>"
                                   "</QuestData>");
                   },
                   "quest QuestA paid 100", "XmlPrefs: \"QuestManager\" is a damaged QuestData"},
        // Someone else's record: left alone, and the quests pay nothing.
        StoredCase{"AnotherRecordForTheQuests",
                   [](engine::KeyValueStore& s) { s.SetString("QuestManager", "<MoneyData />"); },
                   "vehicle 1 (Pickup) restored", "XmlPrefs: \"QuestManager\" holds no QuestData"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
