// The demo's stages of the drag-and-drop kit, played in-process by the
// autoplay from a store that has reached them, as a launch plays them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay.hpp"
#include "app/demo_content.hpp"
#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;

// One case: the zero-based vehicle and stage to start from and the trace lines the play must give.
// Stage 4 is "stage 5 of 7" in the trace.
struct KitStage {
    // Becomes part of the test's name, so it must be unique here and hold only letters, digits and
    // underscores.
    const char* name;
    int vehicle;
    int stage;
    std::vector<const char*> lines;  // in the order they come
};

class KitDemo : public ::testing::TestWithParam<KitStage> {};

TEST_P(KitDemo, IsPlayedThroughByPressesMovesAndReleases) {
    const KitStage& kit = GetParam();
    app_test::ScratchPersistentFolder saves;
    engine::MemoryKeyValueStore store;
    // Progress is in the store before the game and the autoplay are built, so the first frame
    // already finds it.
    store.SetInt("LevelUnlock", kit.vehicle);
    store.SetInt("StageUnlock_" + std::to_string(kit.vehicle), kit.stage);
    engine::ScopedPrefs prefs(store);
    std::ostringstream out;
    app::Trace trace(out, false);
    app::GameScene game(app::DemoVehicles());
    app::Observer observer(game, trace);
    app::Autoplay player(game);
    const int before = kit.stage;
    // Stops at the first finished stage; the bound of 3600 frames ends a play that gets stuck, and
    // the missing "done" line then fails the test.
    for (int frame = 0; observer.stagesDone() < 1 && frame < 60 * 60; ++frame) {
        // The autoplay acts before the step and the observer looks after it, so a stage finished
        // in this step is counted before the loop condition is read again.
        player.BeforeFrame();
        game.scene.Step(app::GameScene::kFrame);
        observer.AfterFrame();
    }

    const std::string text = out.str();
    std::size_t at = 0;
    for (const char* line : kit.lines) {
        // Searching from the last match checks the order: "card 2 of 2 scrubbed" is not found if
        // it came only before "card 1 of 2 scrubbed". The search restarts at the match itself, not
        // behind it, so two equal neighbours in a list would both match one line.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << text;
        at = found;
    }
    EXPECT_FALSE(Has(text, "warning:")) << text;
    // The store keeps the next stage to play: PickupCabin goes from 4 to 5, BusBattery from 5 to
    // 6.
    EXPECT_EQ(store.GetInt("StageUnlock_" + std::to_string(kit.vehicle)), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, KitDemo,
    ::testing::Values(KitStage{"PickupCabin",
                               0,
                               4,
                               {"stage 5 of 7 \"Cabin\" started", "task 1 of 2 \"Scrub the dash\" started",
                                "sponge picked up", "card 1 of 2 scrubbed", "card 2 of 2 scrubbed",
                                "task 1 of 2 \"Scrub the dash\" done", "grabber picked up",
                                "grabber put down", "trash 1 of 4 swallowed", "trash 4 of 4 swallowed",
                                "task 2 of 2 \"Pick up the trash\" done", "stage 5 of 7 \"Cabin\" done"}},
                      KitStage{"BusBattery",
                               1,
                               5,
                               {"stage 6 of 8 \"Battery\" started", "battery socket locked",
                                "task 1 of 2 \"Fit the battery\" done", "cloth picked up",
                                "smudge 1 of 3 polished", "smudge 3 of 3 polished",
                                "task 2 of 2 \"Polish the chrome\" done", "stage 6 of 8 \"Battery\" done"}}),
    [](const ::testing::TestParamInfo<KitStage>& info) { return std::string(info.param.name); });

}  // namespace
