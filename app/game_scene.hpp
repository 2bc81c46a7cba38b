#pragma once

#include <vector>

#include "app/demo_content.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "services/stand_in_services.hpp"

class LevelManager;

namespace app {

// One launch of the game: the scene as the game's start-up expects it, with
// every manager the game finds on first use, the service stand-ins scripted
// for an ordinary play, and the demo vehicle table. Nothing has stepped yet.
// The key-value store must be installed (engine::Prefs) before, and stay until
// after, this object.
class GameScene {
public:
    explicit GameScene(std::vector<DemoVehicle> vehicles);
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Frames are stepped by the caller on a fixed step.
    static constexpr double kFrame = 1.0 / 60;

    std::vector<DemoVehicle> vehicles;
    engine::Scene scene;
    services::StandInServices services{scene};
    engine::Camera* mainCamera = nullptr;
    LevelManager* levelManager = nullptr;

private:
    void ScriptServices();
    void AddCameras();
    void AddManagers();
};

}  // namespace app
