/*
 * Checks what the render components remember and derive, with no frame ever drawn: sprite size and
 * identity, bounds that follow the transform, line points and the playing state of particles. Each
 * component test builds its own scene and reads the component back through the reference it got on
 * adding it.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using engine::Sprite;
using engine::Vector3;

TEST(Sprites, BoundsAreCentredAndSizedByPixelsPerUnit) {
    // 256 x 128 pixels at 100 per unit make 2.56 x 1.28 units; extents are half of that.
    Sprite s = Sprite::Create("door", {0, 0, 256, 128}, 100);
    EXPECT_EQ(s.bounds().center, Vector3::zero());
    EXPECT_EQ(s.bounds().extents, Vector3(1.28f, 0.64f, 0));
    EXPECT_EQ(s, Sprite(s));
    // Equality is identity: a copy equals its source, but a second Create with the same arguments
    // does not.
    EXPECT_FALSE(s == Sprite::Create("door", {0, 0, 256, 128}, 100));
    EXPECT_FALSE(Sprite());
}

TEST(SpriteRenderers, WorldBoundsFollowPositionScaleAndRotation) {
    engine::Scene scene;
    auto& o = scene.CreateObject("panel");
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(Sprite::Create("panel", {0, 0, 200, 100}, 100));
    o.transform().SetPosition({3, 4, 0});
    o.transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(Vector3::Approximately(r.bounds().center, {3, 4, 0}));
    EXPECT_TRUE(Vector3::Approximately(r.bounds().extents, {2, 1, 0}));
    o.transform().SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(Vector3::Approximately(r.bounds().extents, {1, 2, 0}));
    EXPECT_EQ(r.material().shaderName(), "Sprites/Default");
}

TEST(LineRenderers, OutOfRangeWritesAreRefused) {
    engine::Scene scene;
    auto& line = scene.CreateObject("rope").AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    line.SetPosition(1, {2, 0, 0});
    // Index 2 is one past the end, so the write must neither grow the list nor change it.
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}}));
}

TEST(ParticleSystems, SwitchingTheObjectOffAndOnRestartsAPlayOnEnableSystem) {
    engine::Scene scene;
    auto& o = scene.CreateObject("sparks");
    auto& ps = o.AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(ps.isPlaying());
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    o.SetActive(false);
    ps.Play();  // nothing can emit while off
    EXPECT_FALSE(ps.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    // One start on being added and one on reactivation; the Play refused while off is not counted.
    EXPECT_EQ(ps.playCount(), 2);

    auto& manual = scene.CreateObject("dust").AddComponent<engine::ParticleSystem>();
    manual.SetPlayOnEnable(false);
    manual.gameObject().SetActive(false);
    manual.gameObject().SetActive(true);
    EXPECT_FALSE(manual.isPlaying());
}

}  // namespace
