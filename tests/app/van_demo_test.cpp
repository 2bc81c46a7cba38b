// The demo's second-model vehicle, played in-process by the autoplay from a
// store that has reached it, as a launch plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/autoplay.hpp"
#include "app/demo_content.hpp"
#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;

TEST(VanDemo, TheVanIsPlayedThroughItsHoodGlassAndBodyAndHandsTheCameraBackAsItFoundIt) {
    app_test::ScratchPersistentFolder saves;
    engine::MemoryKeyValueStore store;
    // The stored index counts from zero, so 2 starts the run at vehicle 3, the Van. It has to be
    // in the store before the scene is built and played.
    store.SetInt("LevelUnlock", 2);
    engine::ScopedPrefs prefs(store);
    // Capturing starts before the scene is built, so warnings logged during construction and play
    // are both there to be searched at the end.
    engine::LogCapture log;
    std::ostringstream out;
    app::Trace trace(out, false);
    app::GameScene game(app::DemoVehicles());
    app::Observer observer(game, trace);
    app::Autoplay player(game);
    // The autoplay acts before the step and the observer reads the result after it, so the count
    // tested here covers the frame just played. The bound is 60 * 120 = 7200 frames.
    for (int frame = 0; observer.vehiclesRestored() < 1 && frame < 60 * 120; ++frame) {
        player.BeforeFrame();
        game.scene.Step(app::GameScene::kFrame);
        observer.AfterFrame();
    }
    game.scene.Step(1.0);  // the last camera view settles

    const std::string text = out.str();
    // The loop asks whether each line is present, not in what order. The two percentages are
    // thirds rounded to whole numbers: 1/3 gives 33 and 2/3 gives 67.
    for (const char* line :
         {"vehicle 3 (Van) started", "stage 1 of 2 \"Hood and glass\" started",
          "task 1 of 2 \"Open the hood\" started (Tarsk::CarTask)", "task 1 of 2 \"Open the hood\" done",
          "task 2 of 2 \"Wipe the windscreen\" started (Tarsk::CarTask)",
          "task 2 of 2 \"Wipe the windscreen\" done", "stage 1 of 2 \"Hood and glass\" done",
          "stage 2 of 2 \"Body\" started", "task 1 of 3 \"Buff the bonnet\" started (Tarsk::CarTask)",
          "progress 33%", "progress 67%", "task 1 of 3 \"Buff the bonnet\" done",
          "task 2 of 3 \"Swap the front parts\" started (Tarsk::BumperRemoval)",
          "task 2 of 3 \"Swap the front parts\" done",
          "task 3 of 3 \"Fix the door\" started (Tarsk::DoorFixing)", "task 3 of 3 \"Fix the door\" done",
          "stage 2 of 2 \"Body\" done", "vehicle 3 (Van) restored"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_FALSE(Has(text, "warning:")) << text;
    // Finishing the Van moves the stored index on by one, from 2 to 3, so a later launch would
    // begin at vehicle 4.
    EXPECT_EQ(store.GetInt("LevelUnlock"), 3);
    EXPECT_TRUE(log.Contains("FixCam \"Effects camera\": no active \"BaseCamera\" object; nothing stacked"))
        << "the Van hides the base camera";

    const auto& plays = engine::AudioLog::Of(game.scene).plays();
    // A clip passes if it was played at least once; how often and in what order are left open.
    for (const char* clip :
         {"click", "squeak", "squeak high", "polisher hum", "clunk", "clack", "snap", "whoosh", "click in"})
        EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [clip](const auto& p) { return p.clip == clip; }))
            << clip;
    // The pose is read after the extra second above. x and y get an absolute tolerance because
    // EXPECT_FLOAT_EQ allows only a few units in the last place, which is next to nothing around
    // zero.
    const engine::Vector3 pose = game.mainCamera->transform().position();
    EXPECT_NEAR(pose.x, 0.0f, 1e-4);
    EXPECT_NEAR(pose.y, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(pose.z, -10.0f);
    EXPECT_FLOAT_EQ(game.mainCamera->orthographicSize(), 5.0f) << "the first-model pose for the Pickup next";
}

}  // namespace
