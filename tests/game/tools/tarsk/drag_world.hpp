#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/screens/progress_bar.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/support/game_world.hpp"

namespace drag_test {

inline constexpr double kFrame = game_test::GameWorld::kFrame;

// World points come back from screen points within rounding.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The gameplay screen open over the phone screen (1080 x 1920) with the main
// camera at (0, 0, -10), size 5, and the physics stepping with the frames, so
// a fixed step is a frame of 1/64 s. Tools are made switched off, to be
// authored before they are switched on.
class DragWorld : public ::testing::Test {
protected:
    DragWorld() {
        engine::Screen::Set(1080, 1920);
        UILoading::Hide();
        UIGameplay::Show();
        engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame));
        world.scene.Step(kFrame);
    }

    static engine::Vector2 ScreenOf(float x, float y) { return game_test::GameWorld::PhoneScreenOf(x, y); }

    void Frames(int n) {
        for (; n > 0; --n) world.scene.Step(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    // Input for the next frame, at a world point.
    void Press(float x, float y) { world.input.Press(ScreenOf(x, y)); }
    void Move(float x, float y) { world.input.Move(ScreenOf(x, y)); }
    void Release() { world.input.Release(world.input.pointerPosition()); }

    engine::GameObject& Hidden(const std::string& name) {
        auto& object = world.scene.CreateObject(name);
        object.SetActive(false);
        return object;
    }

    engine::GameObject& Picture(const std::string& name, engine::Vector3 at, float width, float height,
                                engine::GameObject* parent = nullptr) {
        auto& object = parent ? parent->CreateChild(name) : world.scene.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::SpriteRenderer>().SetSprite(
            engine::Sprite::Create(name, {0, 0, width * 100, height * 100}, 100));
        return object;
    }

    TopBar& Top() { return *UIGameplay::Instance()->topBar; }
    engine::CanvasGroup& TopGroup() { return *Top().canvasGroup; }
    Tarsk::ProgressBar& Bar() { return *UIGameplay::Instance()->progressBar; }

    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    game_test::GameWorld world{store, {}};
};

}  // namespace drag_test
