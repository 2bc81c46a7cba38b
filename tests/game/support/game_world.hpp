#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/game_layers.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/templates.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/stand_in_services.hpp"

namespace game_test {

// Builds a stage's object tree under its CarStage root.
using StageBuilder = std::function<void(engine::GameObject& root, CarStage& stage)>;

// A scene as the game's start-up makes it: screen manager with the game's
// screen templates, event system, main and base cameras, level manager over a
// vehicle table of the given stage builders, ads manager, service stand-ins,
// over the given store. `beforeFirstFrame` may add what a launch also holds
// (AddTelemetry) and script the services; then the first frame runs (the
// loading screen is open).
struct GameWorld {
    static constexpr double kFrame = 1.0 / 64;

    // Where a world point shows on the portrait phone screen (1080 x 1920)
    // under the main camera at (0, 0, -10) of size 5: 192 screen pixels to a
    // world unit, the world origin at the screen centre.
    static engine::Vector2 PhoneScreenOf(float x, float y) {
        return {540.0f + 192.0f * x, 960.0f + 192.0f * y};
    }

    using Setup = std::function<void(GameWorld&)>;

    GameWorld(engine::KeyValueStore& store, const std::vector<std::vector<StageBuilder>>& vehicles,
              const Setup& beforeFirstFrame = {})
        : prefs(store) {
        GameLayers::NameAll();
        services.ads.Initialize([] {});
        auto& ui = scene.CreateObject("UIManager");
        const int homeItems = std::max(ScreenTemplates::kHomeItems, static_cast<int>(vehicles.size()));
        ui.AddComponent<UIManager>().dialogs = ScreenTemplates::All(homeItems);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        auto& mainCamera = scene.CreateObject("Main Camera");
        mainCamera.SetTag("MainCamera");
        mainCamera.transform().SetPosition({0, 0, -10});
        camera = &mainCamera.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        scene.CreateObject("BaseCamera").SetTag("BaseCamera");
        manager = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        for (std::size_t v = 0; v < vehicles.size(); ++v) {
            LevelCar car;
            for (std::size_t s = 0; s < vehicles[v].size(); ++s) {
                CleanList entry;
                entry.idStage = static_cast<int>(s);
                entry.nameStage = "v" + std::to_string(v) + "s" + std::to_string(s);
                entry.carStage = std::make_shared<engine::Prefab>(
                    entry.nameStage, [build = vehicles[v][s]](engine::GameObject& root) {
                        build(root, root.AddComponent<CarStage>());
                    });
                car.listCarStage.push_back(std::move(entry));
            }
            manager->listLevelCar.push_back(std::move(car));
        }
        ads = &scene.CreateObject("AdsManager").AddComponent<AdsManager>();
        if (beforeFirstFrame) beforeFirstFrame(*this);
        scene.Step(kFrame);
    }

    // The scene's telemetry manager with the authored values `author` sets.
    TelemetryManager& AddTelemetry(const std::function<void(TelemetryManager&)>& author = {}) {
        auto& object = scene.CreateObject("TelemetryManager");
        object.SetActive(false);
        telemetry = &object.AddComponent<TelemetryManager>();
        if (author) author(*telemetry);
        object.SetActive(true);
        return *telemetry;
    }

    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) scene.Step(kFrame);
    }

    // A press and release at a screen point, as a player's tap, then one more frame.
    void Tap(engine::Vector2 at = {540, 960}) {
        input.Press(at);
        scene.Step(kFrame);
        input.Release(at);
        scene.Step(kFrame);
    }

    // A tap on a UI element, at the centre of where it lies on the screen.
    void Tap(const engine::Component& element) {
        Tap(element.GetComponent<engine::RectTransform>()->screenRect().center());
    }

    std::string Running() const {
        CarStage* stage = manager->tempStage.get();
        return stage ? stage->gameObject().name() : "";
    }

    engine::ScopedPrefs prefs;
    engine::Scene scene;
    services::StandInServices services{scene};
    engine::InputSystem& input = engine::InputSystem::Of(scene);
    engine::Camera* camera = nullptr;
    LevelManager* manager = nullptr;
    AdsManager* ads = nullptr;
    TelemetryManager* telemetry = nullptr;
};

}  // namespace game_test
