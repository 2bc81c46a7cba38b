#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/autoplay.hpp"
#include "app/demo_content.hpp"
#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/app/restore_program.hpp"

namespace app_test {

// One demo vehicle played in-process by the autoplay, as a launch plays it,
// from a store that has reached vehicle `furthest`: Play() steps until that
// vehicle is restored (at most two minutes of game time).
class DemoPlay {
public:
    explicit DemoPlay(int furthest) {
        store.SetInt("LevelUnlock", furthest);
        game = std::make_unique<app::GameScene>(app::DemoVehicles());
        observer = std::make_unique<app::Observer>(*game, trace);
        player = std::make_unique<app::Autoplay>(*game);
    }

    void Play() {
        for (int frame = 0; observer->vehiclesRestored() < 1 && frame < 60 * 120; ++frame) {
            player->BeforeFrame();
            game->scene.Step(app::GameScene::kFrame);
            observer->AfterFrame();
        }
    }

    std::string Trace() const { return out.str(); }

    ScratchPersistentFolder saves;
    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs{store};
    std::ostringstream out;
    app::Trace trace{out, false};
    std::unique_ptr<app::GameScene> game;
    std::unique_ptr<app::Observer> observer;
    std::unique_ptr<app::Autoplay> player;
};

}  // namespace app_test
