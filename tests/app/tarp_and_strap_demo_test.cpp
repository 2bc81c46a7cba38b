// The demo's tarp, strap and next-level banner, played in-process by the
// autoplay from a fresh store until the Bus's strap is done.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay.hpp"
#include "app/demo_content.hpp"
#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "engine/core/game_object.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/z_rotation.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;

TEST(TarpAndStrapDemo, TheTarpIsSweptOffPastTheFanTheStrapHangsAndTheBannerGoesBeforeTheNextVehicle) {
    app_test::ScratchPersistentFolder saves;
    engine::MemoryKeyValueStore store;
    // Locals are destroyed in reverse order, so the prefs scope and its store, declared before the
    // scene, outlive the scene and the autoplay.
    engine::ScopedPrefs prefs(store);
    std::ostringstream out;
    app::Trace trace(out, false);
    app::GameScene game(app::DemoVehicles());
    app::Observer observer(game, trace);
    app::Autoplay player(game);
    bool fanSpun = false;
    // The search runs over the whole trace before each frame and ends the loop once the strap is
    // done. The bound of 60 * 200 = 12000 frames turns a stuck road into failed expectations below
    // instead of a hang.
    for (int frame = 0; !Has(out.str(), "\"Hang the strap\" done") && frame < 60 * 200; ++frame) {
        player.BeforeFrame();
        game.scene.Step(app::GameScene::kFrame);
        observer.AfterFrame();
        const CarStage* stage = game.levelManager->tempStage.get();
        // The stage and its task are looked up afresh after each step, as either may be null or
        // replaced by then. The flag latches, because isRotating is sampled once a frame and may
        // be false again by the end.
        if (const zTask* task = stage ? stage->currentTask.get() : nullptr)
            if (const auto* fan = task->gameObject().GetComponentInChildren<ZRotation>())
                fanSpun = fanSpun || fan->isRotating;
    }

    const std::string text = out.str();
    for (const char* line :
         {"task 1 of 3 \"Swipe the tarp off\" started (BasicTask)", "\"tarp\" swiped off", "engine idling",
          "engine stopped", "banner \"Well done!\" shown", "banner hidden", "vehicle 2 (Bus) started",
          "\"strap\" hung: 10 segments", "task 2 of 4 \"Hang the strap\" done"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    // A missing line would give npos, which is greater than any position, so this order check
    // relies on the loop above having looked for both lines.
    EXPECT_LT(text.find("banner hidden"), text.find("vehicle 2 (Bus) started"))
        << "the player waits for the banner to go";
    EXPECT_FALSE(Has(text, "warning:")) << text;
    EXPECT_TRUE(fanSpun) << "the tarp brushes the fan on the way up";
}

}  // namespace
