/*
 * Pins down when a scratch mask notifies its worked-off fraction and which value it sends, along
 * with how it gets its size, renderer, material and camera. Most tests make a mask beside a sprite
 * renderer, record its notifications in a shared list, then compare that list with the mask's own
 * progress and pixel count. Scratches notify only when pixels change, while whole-mask operations
 * notify on each call. A mask takes its size on first use, so sprite, mode and brush are set up
 * before that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/engine/scratch/scratch_fixture.hpp"

namespace {

using engine::ScratchMask;
using engine::ScratchMode;
using engine::Vector2;

class MaskProgress : public scratch_test::MaskFixture {
protected:
    // Fractions in the order they were notified; a test clears the list to leave its own setup
    // out.
    std::vector<float> sent;

    // Subscribes before handing the mask out, so even a notification from the mask's first use is
    // recorded.
    ScratchMask& Watched(int width, int height) {
        ScratchMask& m = MakeMask(width, height);
        m.progressChanged.AddCallable([this](float p) { sent.push_back(p); }).Release();
        return m;
    }
};

struct WholeMaskCase {
    std::string name;
    ScratchMode mode;
    // A member pointer lets one test body run every whole-mask operation.
    void (ScratchMask::*operation)();
    float expected;
};

class WholeMaskOperations : public MaskProgress, public ::testing::WithParamInterface<WholeMaskCase> {};

TEST_P(WholeMaskOperations, NotifyOnceWithTheirFractionEvenWhenNothingChanged) {
    const WholeMaskCase& c = GetParam();
    ScratchMask& mask = Watched(40, 30);
    mask.SetMode(c.mode);
    mask.SetBrushRadius(5);
    mask.ScratchHole({20, 15});  // partly worked in either mode
    mask.EndStroke();
    // Drops what the preparing scratch sent, so the next assertion sees the operation alone.
    sent.clear();

    (mask.*c.operation)();
    ASSERT_EQ(sent, std::vector<float>{c.expected});
    EXPECT_EQ(mask.progress(), c.expected);
    EXPECT_EQ(mask.coverage().workedOffCount(), scratch_test::Recount(mask.coverage()));

    (mask.*c.operation)();
    // The second call finds the grid already in its final state and still sends, unlike a scratch
    // that changes nothing.
    EXPECT_EQ(sent, (std::vector<float>{c.expected, c.expected}));
}

// Fill and Clear end at the same fraction in both modes; only the result of ResetProgress depends
// on the mode, 0 for Erase and 1 for Restore.
INSTANTIATE_TEST_SUITE_P(
    FillClearReset, WholeMaskOperations,
    ::testing::Values(WholeMaskCase{"eraseFill", ScratchMode::Erase, &ScratchMask::Fill, 1.0f},
                      WholeMaskCase{"eraseClear", ScratchMode::Erase, &ScratchMask::Clear, 0.0f},
                      WholeMaskCase{"eraseReset", ScratchMode::Erase, &ScratchMask::ResetProgress, 0.0f},
                      WholeMaskCase{"restoreFill", ScratchMode::Restore, &ScratchMask::Fill, 1.0f},
                      WholeMaskCase{"restoreClear", ScratchMode::Restore, &ScratchMask::Clear, 0.0f},
                      // Restore starts from a filled mask, for the player to paint back.
                      WholeMaskCase{"restoreReset", ScratchMode::Restore, &ScratchMask::ResetProgress, 1.0f},
                      WholeMaskCase{"reinitialise", ScratchMode::Erase, &ScratchMask::Initialize, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(MaskProgress, ErasingRaisesTheWorkedOffFraction) {
    ScratchMask& mask = Watched(100, 100);
    mask.SetBrushRadius(3);
    // In each quadrant the centre offsets are 0.5, 1.5 and 2.5. Of the nine pairs only (2.5, 2.5),
    // at 3.54, lies outside radius 3, which leaves 8 per quadrant and 32 in all.
    mask.ScratchHole({50, 50});  // 32 pixel centres lie within 3 of a pixel corner
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FLOAT_EQ(sent[0], 32.0f / 10000.0f);
}

TEST_F(MaskProgress, RestoringAFilledMaskLowersTheWorkedOffFraction) {
    ScratchMask& mask = Watched(100, 100);
    mask.SetMode(ScratchMode::Restore);
    mask.SetBrushRadius(3);
    // Gives Restore something to paint back; it also sends the 1.0 that comes first in the list.
    mask.Fill();
    mask.ScratchHole({50, 50});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], 1.0f);
    EXPECT_FLOAT_EQ(sent[1], 1.0f - 32.0f / 10000.0f);
    EXPECT_FALSE(mask.coverage().IsWorkedOff(50, 50));
    EXPECT_TRUE(mask.coverage().IsWorkedOff(0, 0));
}

TEST_F(MaskProgress, AScratchThatChangesNothingSendsNothing) {
    ScratchMask& mask = Watched(50, 50);
    mask.SetBrushRadius(4);
    mask.ScratchHole({25, 25});
    // Without this the later scratch at (-100, -100) would be joined to (25, 25), and the line
    // between them would work new pixels and notify.
    mask.EndStroke();
    mask.ScratchHole({25, 25});  // same pixels, already off
    mask.EndStroke();
    mask.ScratchHole({-100, -100});  // off the mask
    mask.EndStroke();
    mask.SetMode(ScratchMode::Restore);
    mask.ScratchHole({5, 45});  // nothing there to paint back
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(MaskProgress, PressureScalesTheBrushRadiusUpToTheFullBrush) {
    struct Case {
        float pressure;
        std::int64_t pixels;  // centres within radius 4 * pressure of a pixel corner
    };
    // Radius 4 holds 13 centres per quadrant, so 52. Half pressure gives radius 2 and 3 per
    // quadrant, so 12. Pressure 3 is capped at the full brush, and zero, negative or NaN pressure
    // paints nothing.
    for (Case c : {Case{1.0f, 52}, Case{0.5f, 12}, Case{3.0f, 52}, Case{0.0f, 0}, Case{-1.0f, 0},
                   Case{std::nanf(""), 0}}) {
        // A new mask for each case keeps the counts from adding up.
        ScratchMask& mask = MakeMask(40, 40);
        mask.SetBrushRadius(4);
        mask.ScratchHole({20, 20}, c.pressure);
        EXPECT_EQ(mask.coverage().workedOffCount(), c.pixels) << "pressure " << c.pressure;
    }
}

TEST_F(MaskProgress, TheFirstUseInitialisesTheMaskAtItsSpritesPixelSize) {
    ScratchMask& mask = Watched(123, 45);
    EXPECT_FALSE(mask.isInitialized());
    EXPECT_EQ(mask.progress(), 0.0f);
    // Fill initialises the mask itself, and that step sends no 0.0 of its own: the list holds just
    // the 1.0.
    mask.Fill();
    EXPECT_TRUE(mask.isInitialized());
    EXPECT_EQ(mask.width(), 123);
    EXPECT_EQ(mask.height(), 45);
    EXPECT_EQ(sent, std::vector<float>{1.0f});
}

TEST_F(MaskProgress, TheFirstFrameInitialisesAMaskNobodyUsed) {
    ScratchMask& mask = Watched(16, 16);
    scene.Step(1.0 / 64);
    EXPECT_TRUE(mask.isInitialized());
    // Initialising through a frame is silent, whereas an explicit Initialize sends its fraction.
    EXPECT_TRUE(sent.empty());
}

TEST_F(MaskProgress, AGivenSpriteSizesTheGridInsteadOfTheRenderers) {
    ScratchMask& mask = MakeMask(64, 64);
    // The mask's own sprite wins over the 64 x 64 one on the renderer, and is set before
    // Initialize reads the size.
    mask.SetSprite(engine::Sprite::Create("small", {0, 0, 8, 4}, 100));
    mask.Initialize();
    EXPECT_EQ(mask.width(), 8);
    EXPECT_EQ(mask.height(), 4);
}

TEST_F(MaskProgress, InitialiseStartsOverWithTheWholeSurface) {
    ScratchMask& mask = Watched(20, 20);
    mask.Fill();
    mask.Initialize();
    EXPECT_EQ(mask.progress(), 0.0f);
    EXPECT_EQ(sent, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(MaskProgress, WithoutAUsableSpriteTheMaskStaysUninitialisedAndSaysSoOnce) {
    struct Case {
        std::string name;
        engine::Rect rect;
        bool sprite;
    };
    // No sprite, a sprite of zero width, and one of 10,000,000,000 pixels must all be refused. The
    // objects are built by hand because MakeMask always supplies a sprite.
    for (const Case& c : {Case{"noSprite", {}, false}, Case{"empty", {0, 0, 0, 10}, true},
                          Case{"huge", {0, 0, 100000, 100000}, true}}) {
        engine::LogCapture log;
        auto& o = scene.CreateObject(c.name);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        if (c.sprite) r.SetSprite(engine::Sprite::Create("bad", c.rect, 100));
        auto& mask = o.AddComponent<ScratchMask>();
        int notified = 0;
        mask.progressChanged.AddCallable([&](float) { ++notified; }).Release();
        mask.ScratchHole({1, 1});
        mask.Fill();
        mask.Clear();
        EXPECT_FALSE(mask.isInitialized()) << c.name;
        EXPECT_EQ(notified, 0) << c.name;
        // Three calls on the same mask leave one line, found by the object's name.
        EXPECT_EQ(log.Count("ScratchMask on \"" + c.name + "\""), 1) << c.name;
    }
}

TEST_F(MaskProgress, HandlersAreRemovedByIdentity) {
    struct Watcher {
        int calls = 0;
        void OnProgress(float) { ++calls; }
    } watcher;
    ScratchMask& mask = MakeMask(10, 10);
    mask.progressChanged.Add(watcher, &Watcher::OnProgress).Release();
    mask.Fill();
    // The object and method pair is the key for removal, so no handle has to be kept; only the
    // Fill before it is counted.
    mask.progressChanged.Remove(watcher, &Watcher::OnProgress);
    mask.Clear();
    EXPECT_EQ(watcher.calls, 1);
}

TEST_F(MaskProgress, KeepsItsRendererSurfaceMaterialAndCamera) {
    ScratchMask& mask = MakeMask(10, 10);
    EXPECT_EQ(mask.spriteRenderer(), mask.GetComponent<engine::SpriteRenderer>());
    EXPECT_EQ(mask.surfaceMaterial().shaderName(), "Scratch/Surface");
    EXPECT_FALSE(mask.surfaceMaterial() == engine::SpriteRenderer::DefaultMaterial());
    // Each mask has a surface material of its own, shared neither with the default material nor
    // with another mask.
    EXPECT_FALSE(MakeMask(10, 10).surfaceMaterial() == mask.surfaceMaterial());

    auto& other = scene.CreateObject("Other").AddComponent<engine::SpriteRenderer>();
    mask.SetSpriteRenderer(&other);
    EXPECT_EQ(mask.spriteRenderer(), &other);

    // The main camera is looked up when asked for: null now, found once a tagged one exists. A
    // camera set explicitly then takes precedence.
    EXPECT_EQ(mask.camera(), nullptr);
    auto& main = scene.CreateObject("Main");
    main.SetTag("MainCamera");
    auto& mainCam = main.AddComponent<engine::Camera>();
    EXPECT_EQ(mask.camera(), &mainCam);
    auto& own = scene.CreateObject("Own").AddComponent<engine::Camera>();
    mask.SetCamera(&own);
    EXPECT_EQ(mask.camera(), &own);
}

}  // namespace
