#include "game/tools/tap_on_collider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/core/vibrate_manager.hpp"
#include "tests/game/support/level_fixture.hpp"

namespace {

using game_test::kFrame;

// A running stage with an orthographic overlay camera at the origin over a
// 1000 x 1000 screen (10 world units high), and a tappable 1 x 1 box at (2, 0).
class TapOnColliderTest : public ::testing::Test {
protected:
    TapOnColliderTest() : world(store, {1}) {
        engine::Screen::Set(1000, 1000);
        world.manager->PlaytLevelStage(0, 0);
        world.Run(0.5);
        CarStage* stage = world.manager->tempStage.get();
        auto& cameraObject = stage->gameObject().CreateChild("Overlay camera");
        cameraObject.transform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        stage->_overlayCamera = &camera;
        world.scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    }

    TapOnCollider& MakeTappable(float cooldownTime = 0.0f) {
        // Built switched off so the authored cooldown is in place at the first enable.
        auto& object = world.scene.CreateObject("Tappable");
        object.SetActive(false);
        object.transform().SetPosition({2, 0, 0});
        object.AddComponent<engine::BoxCollider2D>();
        auto& tap = object.AddComponent<TapOnCollider>();
        tap.cooldown.cooldownTime = cooldownTime;
        tap.onTap.AddListener([this] { taps.push_back(engine::Time::timeAsDouble() - start); }).Release();
        object.SetActive(true);
        start = engine::Time::timeAsDouble();
        return tap;
    }

    // Presses and releases at a screen point at `at` seconds after the tappable was made.
    void TapAt(double at, engine::Vector2 screen = {700, 500}) {
        while (engine::Time::timeAsDouble() - start + kFrame < at) world.scene.Step(kFrame);
        auto& input = engine::InputSystem::Of(world.scene);
        input.Press(screen);
        world.scene.Step(kFrame);
        input.Release(screen);
        world.scene.Step(kFrame);
    }

    engine::MemoryKeyValueStore store;
    game_test::LevelWorld world;
    std::vector<double> taps;
    double start = 0.0;
};

TEST_F(TapOnColliderTest, IgnoresPressesWhileDeafAndDuringTheCooldownStartedAtEnable) {
    MakeTappable();
    TapAt(0.5);
    TapAt(0.72);
    EXPECT_TRUE(taps.empty());
    TapAt(0.8);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0], 0.8, 2 * kFrame);
    EXPECT_EQ(world.services.device.Commands().size(), 1u) << "one click haptic";
}

TEST_F(TapOnColliderTest, SpacesTapsByTheCooldown) {
    struct Case {
        float cooldown;
        std::vector<double> presses;
        std::size_t taps;
    };
    for (Case c : {Case{0.0f, {0.8, 1.3}, 1}, Case{0.0f, {0.8, 1.6}, 2}, Case{2.0f, {0.75, 2.0, 2.8}, 2}}) {
        taps.clear();
        TapOnCollider& tap = MakeTappable(c.cooldown);
        for (double at : c.presses) TapAt(at);
        EXPECT_EQ(taps.size(), c.taps) << "cooldown " << c.cooldown;
        world.scene.DestroyImmediate(tap.gameObject());
    }
}

TEST_F(TapOnColliderTest, RefusesAPressOffItOrOnAColliderLyingOverItOrWithPlayOff) {
    MakeTappable();
    TapAt(0.8, {100, 100});
    EXPECT_TRUE(taps.empty()) << "missed";

    auto& cover = world.scene.CreateObject("Cover");
    cover.transform().SetPosition({2, 0, -1});
    cover.AddComponent<engine::BoxCollider2D>();
    TapAt(1.0);
    EXPECT_TRUE(taps.empty()) << "another collider lies over it";
    world.scene.DestroyImmediate(cover);

    world.manager->isPlay = false;
    TapAt(1.2);
    EXPECT_TRUE(taps.empty()) << "play off";
    world.manager->isPlay = true;
    TapAt(1.3);
    EXPECT_EQ(taps.size(), 1u) << "refused presses never restarted the cooldown";
}

TEST_F(TapOnColliderTest, HoldingDoesNotRepeatTheTap) {
    MakeTappable();
    while (engine::Time::timeAsDouble() - start < 0.8) world.scene.Step(kFrame);
    auto& input = engine::InputSystem::Of(world.scene);
    input.Press({700, 500});
    world.Run(3.0);
    EXPECT_EQ(taps.size(), 1u);
}

}  // namespace
