#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/level_manager.hpp"
#include "services/stand_in_services.hpp"

namespace tools_test {

inline constexpr double kFrame = 1.0 / 64;
// 0.75 s of 1/64 s frames.
inline constexpr int kArmingFrames = 48;

// World points come back from screen points within rounding; depth is exact.
inline void ExpectAt(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_EQ(actual.z, expected.z);
}

// A running level for tools: a 1000 x 1000 screen under a main camera at
// (0, 0, -10) of size 5, so one world unit is 100 screen pixels and the world
// origin is the screen centre; a level manager with play on and a vibrate
// manager over the service stand-ins. Nothing has stepped yet.
class ToolWorld : public ::testing::Test {
protected:
    ToolWorld() {
        engine::Prefs::Use(store);
        engine::Screen::Set(1000, 1000);
        auto& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -10});
        mainCamera = &camera.AddComponent<engine::Camera>();
        mainCamera->SetOrthographicSize(5);
        level = &scene.CreateObject("LevelManager").AddComponent<LevelManager>();
        level->isPlay = true;
        scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    }
    ~ToolWorld() override { engine::Prefs::Release(store); }

    static engine::Vector2 ScreenOf(float worldX, float worldY) {
        return {500.0f + 100.0f * worldX, 500.0f + 100.0f * worldY};
    }

    void Frames(int n) {
        for (; n > 0; --n) scene.Step(kFrame);
    }
    engine::InputSystem& input() { return engine::InputSystem::Of(scene); }

    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    engine::Scene scene;
    services::StandInServices services{scene};
    engine::Camera* mainCamera = nullptr;
    LevelManager* level = nullptr;
};

}  // namespace tools_test
