#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "services/stand_in_services.hpp"

namespace game_test {

inline constexpr double kFrame = 1.0 / 64;

inline std::string StageName(std::size_t vehicle, int stage) {
    return "v" + std::to_string(vehicle) + "s" + std::to_string(stage);
}

// A scene with a level manager over a table of empty stages named "v<vehicle>s<stage>",
// the ads manager over the service stand-ins, a gameplay screen with its
// next-level button and a base camera, over the given store. The level manager
// has had its first frame; the ads manager started the SDK in it, which answers
// as `adsStart` says.
struct LevelWorld {
    explicit LevelWorld(engine::KeyValueStore& store, const std::vector<int>& stagesPerVehicle,
                        services::StartScript adsStart = services::StartScript::AtOnce())
        : prefs(store) {
        services.ads.SetStartScript(adsStart);
        manager = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        for (std::size_t v = 0; v < stagesPerVehicle.size(); ++v) {
            LevelCar car;
            for (int s = 0; s < stagesPerVehicle[v]; ++s) {
                CleanList entry;
                entry.idStage = s;
                entry.nameStage = StageName(v, s);
                entry.carStage = std::make_shared<engine::Prefab>(
                    entry.nameStage, [](engine::GameObject& root) { root.AddComponent<CarStage>(); });
                car.listCarStage.push_back(std::move(entry));
            }
            manager->listLevelCar.push_back(std::move(car));
        }
        scene.CreateObject("AdsManager").AddComponent<AdsManager>();
        auto& screen = scene.CreateObject("UIGameplay");
        gameplay = &screen.AddComponent<UIGameplay>();
        auto& button = screen.CreateChild("btnNextLevel");
        button.SetActive(false);
        gameplay->btnNextLevel = &button.AddComponent<engine::Button>();
        baseCamera = &scene.CreateObject("BaseCamera");
        baseCamera->SetTag("BaseCamera");
        scene.Step(kFrame);
    }

    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) scene.Step(kFrame);
    }

    // The running stage's template name, or "" when no stage runs.
    std::string Running() const {
        CarStage* stage = manager->tempStage.get();
        return stage ? stage->gameObject().name() : "";
    }

    bool NextLevelButtonShown() const { return gameplay->btnNextLevel->gameObject().activeSelf(); }

    engine::ScopedPrefs prefs;
    engine::Scene scene;
    services::StandInServices services{scene};
    LevelManager* manager = nullptr;
    UIGameplay* gameplay = nullptr;
    engine::GameObject* baseCamera = nullptr;
};

}  // namespace game_test
