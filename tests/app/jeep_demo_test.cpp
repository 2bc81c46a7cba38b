// The demo's second vehicle of the second task model, played in-process by the
// autoplay from a store that has reached it, as a launch plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_log.hpp"
#include "tests/app/demo_play.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;

TEST(JeepDemo, TheJeepIsPlayedThroughGlassTrashNutsPaintAndRimsAndHandsTheCameraBackAsItFoundIt) {
    // The stored index counts from zero and the trace from one: 3 here is "vehicle 4" below, and
    // restoring it leaves LevelUnlock at 4, the index after it.
    app_test::DemoPlay demo(3);
    demo.Play();
    app::GameScene& game = *demo.game;
    const engine::MemoryKeyValueStore& store = demo.store;

    const std::string text = demo.Trace();
    // Each line is checked on its own, so the order of this list is not tested.
    for (const char* line :
         {"vehicle 4 (Jeep) started", "task 1 of 2 \"Smash the broken glass\" started (Tarsk::GlassRemoval)",
          "task 1 of 2 \"Smash the broken glass\" done", "task 2 of 2 \"Clear the trash\" done",
          "task 1 of 1 \"Undo the wheel nuts\" started (Tarsk::TyreChange)", "stage 2 of 4 \"Wheels\" done",
          "part chosen for vehicle 4 (Jeep): paintColor option 2 of 3",
          "task 1 of 1 \"Fit the rims\" started (Tarsk::RewardedTask)",
          "part chosen for vehicle 4 (Jeep): tyres option 2 of 3", "stage 4 of 4 \"Finale\" done",
          "vehicle 4 (Jeep) restored"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    // A warning fails the test even when every expected line is present.
    EXPECT_FALSE(Has(text, "warning:")) << text;
    EXPECT_EQ(demo.observer->partsChosen(), 2);
    // The two entries fit the two parts chosen; id 1 is the zero-based form of "option 2 of 3" in
    // the trace.
    EXPECT_EQ(store.GetString("rewards_level_3"), R"([{"spritesType":5,"id":1},{"spritesType":0,"id":1}])");
    EXPECT_EQ(store.GetInt("LevelUnlock"), 4);

    // The log covers the whole play, and any_of asks only that a clip was played at least once,
    // not when or how often.
    const auto& plays = engine::AudioLog::Of(game.scene).plays();
    for (const char* clip : {"glass smash", "trash rustle", "click", "engine start", "engine idle", "horn"})
        EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [clip](const auto& p) { return p.clip == clip; }))
            << clip;
    const engine::Vector3 pose = game.mainCamera->transform().position();
    // x and y get an absolute tolerance, since EXPECT_FLOAT_EQ allows only a few representable
    // steps, which is next to nothing around zero.
    EXPECT_NEAR(pose.x, 0.0f, 1e-4);
    EXPECT_NEAR(pose.y, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(pose.z, -10.0f);
    EXPECT_FLOAT_EQ(game.mainCamera->orthographicSize(), 5.0f) << "the first-model pose for the Pickup next";
}

}  // namespace
