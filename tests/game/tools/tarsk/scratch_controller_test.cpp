/*
 * Checks the watcher that turns a scratch mask's progress into a completion event, with the game
 * time of each completion noted in a list. Most tests raise the mask's progressChanged by hand, so
 * that exact fractions reach the watcher, and one draws real strokes through the mask's input.
 * When erasing, progress past the threshold counts as 1, the sprite fades out and completion
 * follows half a second later. When restoring, progress falls from 1 and completion comes at once.
 * Tests that use a mask run one frame before any progress, because the watcher sets itself up at
 * its first update.
 */
#include "game/tools/tarsk/scratch_controller.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::kFrame;

// A 200 x 100 pixel mask at 100 pixels per unit at the origin, so sprite pixel
// (x, y) lies under screen point (400 + x, 450 + y), watched by the watcher
// as templates author it.
class WatcherTest : public tools_test::ToolWorld {
protected:
    // The defaults let a test name just the settings it cares about, as in {.maxPercent = 0.5f,
    // .withRenderer = false}.
    struct Authored {
        bool isRestore = false;
        float maxPercent = 0.9f;
        bool withRenderer = true;
    };

    // The object is off until the end, so the mask and the watcher have their settings before the
    // first enable. The sprite goes on the renderer before the mask is added.
    Tarsk::ScratchController& MakeMask(Authored a) {
        auto& o = scene.CreateObject("Windscreen");
        o.SetActive(false);
        const engine::Sprite sprite = engine::Sprite::Create("glass", {0, 0, 200, 100}, 100);
        if (a.withRenderer) {
            renderer = &o.AddComponent<engine::SpriteRenderer>();
            renderer->SetSprite(sprite);
        }
        mask = &o.AddComponent<engine::ScratchMask>();
        // Set from the same flag as the watcher's isRestore below. The two have to agree, or the
        // watcher would read the progress in the wrong direction.
        mask->SetMode(a.isRestore ? engine::ScratchMode::Restore : engine::ScratchMode::Erase);
        mask->SetBrushRadius(30);
        // With no renderer to supply one, the mask is given its sprite directly.
        if (!a.withRenderer) mask->SetSprite(sprite);
        auto& w = o.AddComponent<Tarsk::ScratchController>();
        w._scratchCardManager = mask;
        w.isRestore = a.isRestore;
        w.maxPercent = a.maxPercent;
        // The listener has to outlive this statement, as completions arrive many frames later. It
        // writes into the fixture, and the time it notes lets a test measure the delay.
        w.onScratchComplete.AddListener([this] { completions.push_back(engine::Time::timeAsDouble()); })
            .Release();
        o.SetActive(true);
        return w;
    }

    // Stays null when the mask is made without a renderer, so those tests must not read it.
    engine::SpriteRenderer* renderer = nullptr;
    engine::ScratchMask* mask = nullptr;
    std::vector<double> completions;
};

TEST_F(WatcherTest, EraseCompletesHalfASecondAfterTheThresholdOnceTheMaskHasFadedOut) {
    auto& w = MakeMask({.maxPercent = 0.9f});
    Frames(1);
    EXPECT_FLOAT_EQ(w.curProcess, 0.0f);
    struct Step {
        float notified;
        float curProcess;
    };
    double thresholdAt = 0.0;
    // Below the threshold of 0.9 the progress passes through as it is; 0.95 is past it and becomes
    // 1. Comparing floats with == further down is fine here, because both sides are the same
    // literal.
    for (Step s : {Step{0.5f, 0.5f}, Step{0.95f, 1.0f}, Step{0.99f, 1.0f}}) {
        mask->progressChanged.Raise(s.notified);
        EXPECT_FLOAT_EQ(w.curProcess, s.curProcess) << s.notified;
        if (s.notified == 0.95f) thresholdAt = engine::Time::timeAsDouble();
        Frames(1);
    }
    EXPECT_TRUE(w._isComplete);
    // 32 frames are 0.5 s, and the two run in the loop since the threshold come on top, so the
    // completion is due by now.
    Frames(32);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0] - thresholdAt, 0.5, kFrame);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.0f);
    // A lower value after completion must neither pull curProcess back nor complete a second time.
    mask->progressChanged.Raise(0.2f);
    Frames(40);
    EXPECT_EQ(completions.size(), 1u) << "later notifications change nothing";
    EXPECT_FLOAT_EQ(w.curProcess, 1.0f);
}

TEST_F(WatcherTest, RestoreFillsTheMaskFirstAndCompletesAtOnceAtTheThreshold) {
    auto& w = MakeMask({.isRestore = true, .maxPercent = 0.05f});
    Frames(1);
    EXPECT_FLOAT_EQ(mask->progress(), 1.0f) << "filled at the first update";
    EXPECT_FLOAT_EQ(w.curProcess, 1.0f);
    mask->progressChanged.Raise(0.3f);
    EXPECT_FLOAT_EQ(w.curProcess, 0.3f);
    EXPECT_TRUE(completions.empty());
    // Exactly at the threshold already counts as reached: the rest is dropped to 0 and the event
    // fires inside this call, before another frame runs.
    mask->progressChanged.Raise(0.05f);
    EXPECT_FLOAT_EQ(w.curProcess, 0.0f);
    EXPECT_EQ(completions.size(), 1u) << "at once";
    Frames(40);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FLOAT_EQ(renderer->color().a, 1.0f) << "no fade";
}

TEST_F(WatcherTest, EraseAtZeroCompletesAtTheFirstNotificationAfterInitialising) {
    auto& w = MakeMask({.maxPercent = 0.0f});
    Frames(1);
    // With a threshold of 0 any progress is enough, but a notification is still needed; the hole
    // supplies it.
    mask->ScratchHole({100, 50});
    EXPECT_TRUE(w._isComplete);
    Frames(33);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(WatcherTest, StrokesThroughTheMasksOwnInputComplete) {
    auto& w = MakeMask({.maxPercent = 0.85f});
    Frames(1);
    bool first = true;
    bool right = true;
    // Rows 30 apart with a brush radius of 30 overlap and cover the full height of 100. Each row
    // runs 30 past both sides of the 200 wide sprite.
    for (float y : {15.0f, 45.0f, 75.0f}) {
        for (float x = -30; x <= 230; x += 20) {
            // Every other row is mirrored, so the finger goes up at the side where it is and the
            // whole path is one stroke. After a row that ends at 230 the next one starts at 230.
            const engine::Vector2 at{400.0f + (right ? x : 200 - x), 450.0f + y};
            if (first)
                input().Press(at);
            else
                input().Move(at);
            first = false;
            Frames(1);
        }
        right = !right;
    }
    input().Release(input().pointerPosition());
    Frames(40);
    EXPECT_TRUE(w._isComplete);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(WatcherTest, AMaskWithoutASpriteRendererCompletesAtOnceWithoutAFade) {
    auto& w = MakeMask({.maxPercent = 0.5f, .withRenderer = false});
    Frames(1);
    // No frame runs after this: with nothing to fade, the completion has to come within the call.
    mask->progressChanged.Raise(0.6f);
    EXPECT_TRUE(w._isComplete);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(WatcherTest, AFadeCalledByNameBeforeTheThresholdCompletesOnce) {
    auto& w = MakeMask({.maxPercent = 0.9f});
    Frames(1);
    // The fade is already running when the threshold is reached, which would start a second one;
    // the two together may complete just once.
    w.CallOperation("FadeEffect");
    mask->progressChanged.Raise(0.95f);
    Frames(40);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(WatcherTest, WarnsOfAMissingMaskAndOfAThresholdOutsideTheFraction) {
    auto& o = scene.CreateObject("No mask");
    o.AddComponent<Tarsk::ScratchController>().maxPercent = 1.5f;
    // Several frames, so that a warning repeated at each update would raise the count above one.
    Frames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no scratch-off mask"));
    EXPECT_EQ(log.Count("lies outside 0 to 1"), 1);
}

}  // namespace
