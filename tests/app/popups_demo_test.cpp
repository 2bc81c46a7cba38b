// `make play` twice over one data folder: the first run looks at the stage
// list, the settings and the rating; the second finds the game rated and
// leaves the rating alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/demo_content.hpp"
#include "app/observer_popups.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::ExpectInOrder;
using app_test::Has;
using app_test::RunRestore;

// The text from the first line holding `first` on.
std::string From(const std::string& trace, const std::string& first) {
    // The result starts at the match itself, not at the start of its line, so text printed before
    // it on the same line is left out.
    const std::size_t at = trace.find(first);
    // A missing marker gives an empty text, in which every "nothing of this kind" check would
    // pass. The caller therefore asks for the same marker in its ordered list first.
    return at == std::string::npos ? std::string() : trace.substr(at);
}

TEST(PopupsDemo, TheFirstRunVisitsTheStageListSettingsAndRatingAndTheSecondSkipsTheRating) {
    engine::testing_support::TempFolder folder;
    const std::string data = (folder.Path() / "data").string();

    // The count comes from the content table, so the expected lines follow it when a stage is
    // added: with 7 stages, `all` is "7 of 7".
    const std::string count = std::to_string(app::DemoVehicles().front().car.listCarStage.size());
    const std::string all = count + " of " + count;
    const auto first = RunRestore({"--data", data}, folder.Path());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Each search starts after the end of the last match, so the two "Paint" lines need two
    // separate starts: one before the list opens, one after stage 1 is replayed.
    ExpectInOrder(first.out, {
                                 "\"Paint\" started",
                                 "screen UICleanlist opened",
                                 "stage list of vehicle 1 (Pickup): " + all + " stages playable",
                                 "stage chosen from the list: stage 1 of " + count + " \"Wash\"",
                                 "screen UICleanlist closed",
                                 "stage 1 of " + count + " \"Wash\" done",
                                 "\"Paint\" started",
                                 "settings: sound on, music on, vibration on",
                                 "settings: vibration switched off",
                                 "settings: vibration switched on",
                                 "screen UISetting closed",
                                 "vehicle 1 (Pickup) restored",
                                 "vehicle 2 (Bus) started",
                                 "screen UIRateus opened",
                                 "rating: 5 stars",
                                 "rating button hidden",
                                 "store page opened: https://store.example.com/apps/com.example.restoration",
                                 "the player leaves the game for the store page",
                                 "the player is back in the game (\"noAdsFocus\" 2)",
                             });
    // The ad's own revenue equals the total since the install, so this line can only come from the
    // first ad that paid.
    EXPECT_TRUE(Has(first.out, "ad revenue: 0.0125 USD, 0.0125 USD since the game was installed"));
    int videos = 0;
    // Searching on from `at + 1` counts each video once. The number of videos is not fixed here,
    // only the sum: three would have to make 0.0375 USD.
    for (std::size_t at = first.out.find("ad shown: rewarded video"); at != std::string::npos;
         at = first.out.find("ad shown: rewarded video", at + 1))
        ++videos;
    EXPECT_TRUE(Has(first.out, app::UsDollars(0.0125 * videos) + " of ad revenue"))
        << "each video earns alike";
    EXPECT_FALSE(Has(first.out, "warning:")) << first.out;
    EXPECT_EQ(first.err, "");

    // The same data folder carries the rating over. The caught output files are written anew, but
    // the first run's text is already in `first`.
    const auto second = RunRestore({"--data", data}, folder.Path());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The revenue text stops at the comma because the total after it includes what the first run
    // earned.
    ExpectInOrder(second.out,
                  {"ad shown: app-open ad", "ad revenue: 0.0025 USD, ", "screen UIGameplay opened",
                   "rating button hidden", "screen UICleanlist opened", "screen UISetting opened",
                   "vehicle 3 (Van) restored"});
    EXPECT_FALSE(Has(second.out, "screen UIRateus opened")) << "rated in the first run";
    EXPECT_FALSE(Has(second.out, "store page opened"));
    // Only the part from the gameplay screen on must be free of warnings; the first run is held to
    // that over its whole trace.
    EXPECT_FALSE(Has(From(second.out, "screen UIGameplay opened"), "warning:")) << second.out;
}

}  // namespace
