#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/app_settings.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/templates.hpp"
#include "game/screens/ui_manager.hpp"
#include "services/stand_in_services.hpp"

namespace screens_test {

inline constexpr double kFrame = 1.0 / 64;

// A scene with the screen manager over the game's screen templates, the ads
// manager over the service stand-ins and, when asked, a level manager over a
// table of empty stages named "v<vehicle>s<stage>". Nothing has run yet:
// Start() gives everything its first frame (the manager then opens the
// loading screen).
class ScreenWorld : public ::testing::Test {
protected:
    ScreenWorld() { engine::AppSettings::Reset(); }
    ~ScreenWorld() override { engine::AppSettings::Reset(); }

    UIManager& MakeManager(std::vector<std::shared_ptr<engine::Prefab>> templates = ScreenTemplates::All()) {
        manager = &scene.CreateObject("UIManager").AddComponent<UIManager>();
        manager->dialogs = std::move(templates);
        return *manager;
    }

    LevelManager& MakeLevels(const std::vector<int>& stagesPerVehicle) {
        levels = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        for (std::size_t v = 0; v < stagesPerVehicle.size(); ++v) {
            LevelCar car;
            for (int s = 0; s < stagesPerVehicle[v]; ++s) {
                CleanList entry;
                entry.idStage = s;
                entry.nameStage = "v" + std::to_string(v) + "s" + std::to_string(s);
                entry.carStage = std::make_shared<engine::Prefab>(
                    entry.nameStage, [](engine::GameObject& root) { root.AddComponent<CarStage>(); });
                car.listCarStage.push_back(std::move(entry));
            }
            levels->listLevelCar.push_back(std::move(car));
        }
        return *levels;
    }

    // The first frame of everything made so far.
    void Start() { scene.Step(kFrame); }

    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) scene.Step(kFrame);
    }
    void Frames(int n) {
        for (; n > 0; --n) scene.Step(kFrame);
    }

    // The running stage's template name, or "" when none runs.
    std::string Running() const {
        CarStage* stage = levels ? levels->tempStage.get() : nullptr;
        return stage ? stage->gameObject().name() : "";
    }
    int HookPasses() const { return log.Count("Interstitial not loaded"); }

    engine::LogCapture log;
    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs{store};
    engine::Scene scene;
    services::StandInServices services{scene};
    AdsManager* ads = &scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    UIManager* manager = nullptr;
    LevelManager* levels = nullptr;
};

}  // namespace screens_test
