/*
 * Drives ZRotation and AutoMove through a small test scene and checks the spin, velocity and
 * colour they leave behind. Each test builds its objects, steps the world with Frames, moves or
 * retimes something, then steps again before it looks. Time moves in frames of 1/64 s, so expected
 * angles follow from frame counts. Layer names and the time scale are set through static calls, so
 * the code that changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/layers.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_layers.hpp"
#include "game/tools/auto_move.hpp"
#include "game/tools/z_rotation.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kPlayerLayer = GameLayers::kPlayer;

class MotionTest : public tools_test::ToolWorld {
protected:
    MotionTest() {
        GameLayers::NameAll();
        // Physics steps by the length of a test frame, so a frame count also stands for a count of
        // physics steps.
        scene.clock().fixedDeltaTime = tools_test::kFrame;
    }
    // Layer names outlive the scene, so they are dropped here and later tests do not inherit them.
    ~MotionTest() override { engine::Layers::Reset(); }

    // A fan with a trigger, off to the side until something moves onto it.
    ZRotation& MakeFan(bool autoRotate) {
        auto& fan = scene.CreateObject("fan");
        // Kept off while it is put together, so that the enable at the end already sees the flags
        // set below.
        fan.SetActive(false);
        fan.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        auto& rotation = fan.AddComponent<ZRotation>();
        // Without this the enable itself would start the spin and no contact could be blamed for
        // it.
        rotation.isAutoEnable = false;
        rotation.isAutoRotate = autoRotate;
        fan.SetActive(true);
        return rotation;
    }

    engine::GameObject& MakeVisitor(const std::string& tag, int layer) {
        auto& visitor = scene.CreateObject("visitor");
        // Five units from the fan at the origin, so the first frames pass without a contact.
        visitor.transform().SetPosition({5, 0, 0});
        visitor.SetTag(tag);
        visitor.SetLayer(layer);
        visitor.AddComponent<engine::BoxCollider2D>();
        return visitor;
    }
};

TEST_F(MotionTest, AContactStartsTheSpinOnlyFromAPlayerByTagOrLayerAndOnlyWhenAutoRotating) {
    struct Case {
        bool autoRotate;
        const char* tag;
        int layer;
        bool spins;
    };
    // Tag alone and layer alone each suffice, neither fails, and the last row has both but no auto
    // rotation.
    const Case cases[] = {
        {true, "Player", 0, true},
        {true, "Untagged", kPlayerLayer, true},
        {true, "Untagged", 9, false},
        {false, "Player", kPlayerLayer, false},
    };
    for (const Case& c : cases) {
        ZRotation& fan = MakeFan(c.autoRotate);
        engine::GameObject& visitor = MakeVisitor(c.tag, c.layer);
        Frames(2);
        EXPECT_FALSE(fan.isRotating);
        visitor.transform().SetPosition({0, 0, 0});
        Frames(2);
        EXPECT_EQ(fan.isRotating, c.spins) << c.tag << " on layer " << c.layer << ", auto " << c.autoRotate;
        // Both go at once, otherwise this visitor would still lie at the origin and touch the next
        // row's fan.
        scene.DestroyImmediate(fan.gameObject());
        scene.DestroyImmediate(visitor);
    }
}

TEST_F(MotionTest, TheSpinTurnsAboutTheOwnZAxisByGameTime) {
    auto& fan = scene.CreateObject("fan");
    fan.transform().SetLocalEulerAngles({0, 0, 30});
    auto& rotation = fan.AddComponent<ZRotation>();
    rotation.SetRotationSpeed(64.0f);
    EXPECT_TRUE(rotation.isRotating) << "switched on by its enable";
    // 16 frames are 0.25 s, and 64 degrees a second for that long adds 16 to the starting 30,
    // giving 46.
    Frames(16);
    EXPECT_NEAR(fan.transform().localEulerAngles().z, 46.0f, 1e-3f);
    engine::Time::SetTimeScale(0.0f);
    Frames(16);
    EXPECT_NEAR(fan.transform().localEulerAngles().z, 46.0f, 1e-3f) << "time scale 0 stands still";
    // Time has to run again here, or the stopped spin below would stand still for the wrong
    // reason.
    engine::Time::SetTimeScale(1.0f);
    rotation.StopRotation();
    Frames(16);
    EXPECT_NEAR(fan.transform().localEulerAngles().z, 46.0f, 1e-3f);
}

TEST_F(MotionTest, AutoMoveSteersAtItsTargetAndOnlyStopsWithinATinyDistance) {
    auto& goal = scene.CreateObject("goal");
    goal.transform().SetPosition({1, 1, 0});
    struct Case {
        Vector3 at;
        Vector2 velocity;
    };
    // The goal is at (1, 1) and the speed 2, so only the direction varies. The last row is
    // 0.000005 away, near enough to count as arrived.
    const Case cases[] = {
        {{-2, 1, 0}, {2, 0}},
        {{1.5f, 1, 0}, {-2, 0}},  // past it: steers back
        {{1, 3, 0}, {0, -2}},
        {{1.000005f, 1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        auto& mover = scene.CreateObject("mover");
        mover.transform().SetPosition(c.at);
        auto& body = mover.AddComponent<engine::Rigidbody2D>();
        // Gravity would otherwise add to the y velocity compared below.
        body.SetGravityScale(0.0f);
        auto& move = mover.AddComponent<AutoMove>();
        move.target = &goal;
        move.speed = 2.0f;
        Frames(1);
        EXPECT_EQ(body.velocity(), Vector2(0, 0)) << "not moving until told to";
        move.ChangeMove();
        Frames(1);
        EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4f) << c.at.x << ", " << c.at.y;
        scene.DestroyImmediate(mover);
    }
}

TEST_F(MotionTest, AutoMoveWithoutBodyWarnsAndWithoutTargetLeavesTheVelocity) {
    // The warning is expected before a frame has run; the two frames after it show that updating
    // without a body is harmless.
    scene.CreateObject("bodiless").AddComponent<AutoMove>().isMove = true;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no 2D body"));
    Frames(2);

    auto& mover = scene.CreateObject("mover");
    auto& body = mover.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    // A velocity AutoMove would not choose, so a reset to zero or a steer would both show.
    body.SetVelocity({0.5f, 0});
    mover.AddComponent<AutoMove>().isMove = true;
    Frames(2);
    EXPECT_EQ(body.velocity(), Vector2(0.5f, 0));
}

TEST_F(MotionTest, AContactWithHeoTintsTheImagesThatExist) {
    auto& mover = scene.CreateObject("mover");
    mover.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    // The one image in this test, so the contact also has to cope with having no other to tint.
    auto& own = mover.AddComponent<engine::Image>();
    mover.AddComponent<AutoMove>();
    auto& heo = MakeVisitor("Heo", 0);
    Frames(1);
    heo.transform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(own.color(), engine::Color(0, 0, 1, 1));
}

}  // namespace
