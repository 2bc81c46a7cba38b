// The second family's scratch tools: a mask worked under the tool's tip, what
// the bar is sent, and which masks the multi-mask tool counts.
#include "game/tools/tarsk/tool_scratch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scratch/scratch_mask.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/tool_scratch_multiple.hpp"
#include "tests/game/tools/tarsk/drag_world.hpp"

namespace {

using drag_test::DragWorld;
using engine::Vector3;

class ToolScratchTest : public DragWorld {
protected:
    // A 2 x 1 mask at `at` with its watcher.
    Tarsk::ScratchController& Mask(const std::string& name, Vector3 at, bool restore = false,
                                   float maxPercent = 0.9f) {
        engine::GameObject& object = Picture(name, at, 2, 1);
        auto& mask = object.AddComponent<engine::ScratchMask>();
        mask.SetBrushRadius(20);
        // The mask's mode and the watcher's isRestore describe the same direction and are set
        // together.
        if (restore) mask.SetMode(engine::ScratchMode::Restore);
        auto& watcher = object.AddComponent<Tarsk::ScratchController>();
        watcher._scratchCardManager = &mask;
        watcher.isRestore = restore;
        watcher.maxPercent = maxPercent;
        return watcher;
    }

    // A tool at the bottom of the screen with its tip `tip` above its centre.
    template <class Tool>
    Tool& MakeTool(float tip = 0.0f) {
        // The tool is returned switched off. A test assigns its masks first and then switches it
        // on, because the tool finds the watchers and starts listening when it is enabled.
        engine::GameObject& object = Hidden("scraper");
        object.transform().SetPosition({0, -4, 0});
        auto& tool = object.AddComponent<Tool>();
        auto& point = object.CreateChild("tip");
        point.transform().SetLocalPosition({0, tip, 0});
        tool._pointScratch = &point;
        tool._processIcon = engine::Sprite::Create("scrape icon", {0, 0, 64, 64});
        return tool;
    }
};

TEST_F(ToolScratchTest, TheBarGetsTheMasksProgressUntilTheThresholdAndThenOne) {
    struct Case {
        bool restore;
        float maxPercent;
        float progress;
        float bar;
    };
    // One watcher without a mask serves all the cases, since the bar's fraction is worked out from
    // its two settings and the progress passed in.
    auto& watcher = world.scene.CreateObject("watcher").AddComponent<Tarsk::ScratchController>();
    // Erasing passes the progress on as it is; restoring turns it round, so 0.4 left gives 1 - 0.4
    // = 0.6. A progress equal to the threshold already fills the bar: 0.9 when erasing, 0.1 when
    // restoring.
    for (const Case& c :
         {Case{false, 0.9f, 0.4f, 0.4f}, Case{false, 0.9f, 0.9f, 1.0f}, Case{false, 0.9f, 0.95f, 1.0f},
          Case{true, 0.1f, 0.4f, 0.6f}, Case{true, 0.1f, 0.1f, 1.0f}, Case{true, 0.1f, 0.05f, 1.0f}}) {
        watcher.isRestore = c.restore;
        watcher.maxPercent = c.maxPercent;
        EXPECT_FLOAT_EQ(Tarsk::ToolScratch::BarFraction(watcher, c.progress), c.bar)
            << (c.restore ? "restore " : "erase ") << c.maxPercent << " at " << c.progress;
    }
}

TEST_F(ToolScratchTest, TheMaskIsScratchedUnderTheTipNotUnderTheFinger) {
    Tarsk::ScratchController& watcher = Mask("door", {0, 0, 0});
    // The tip sits 3 units above the tool's centre, more than the height of the mask, so finger
    // and tip cannot both be on it.
    auto& tool = MakeTool<Tarsk::ToolScratch>(3.0f);
    tool._scratchCardManager = watcher._scratchCardManager;
    tool.gameObject().SetActive(true);
    // With its own input left on, the mask would also be scratched where the finger is.
    EXPECT_FALSE(watcher._scratchCardManager->inputEnabled()) << "the tool works the mask";
    EXPECT_EQ(tool._scratchController.get(), &watcher);
    // The tool slides in for half a second after being enabled; the press waits until it has
    // arrived.
    Seconds(0.5);
    const engine::ScratchMask& mask = *watcher._scratchCardManager;

    Press(0, 0);  // on the mask; the tip is 3 above it
    Frames(1);
    Move(0.5f, 0);
    Frames(2);
    // The finger has crossed the mask, but the tip was at y = 3, above the mask's top edge at 0.5.
    EXPECT_EQ(mask.progress(), 0.0f);
    drag_test::ExpectNear(tool.transform().position(), {0.5f, 0, 0});
    Move(0, -3);  // the tip on the mask's centre
    Frames(1);
    EXPECT_GT(mask.progress(), 0.0f);
    // The progress is still under the threshold of 0.9, so the bar shows the mask's own figure.
    EXPECT_FLOAT_EQ(Bar().lastProcess, mask.progress());
    Release();
    Frames(1);
}

TEST_F(ToolScratchTest, ASwitchedOffToolHearsNoProgressAndSwitchedOnAgainListensOnce) {
    Tarsk::ScratchController& watcher = Mask("door", {0, 0, 0});
    auto& tool = MakeTool<Tarsk::ToolScratch>();
    tool._scratchCardManager = watcher._scratchCardManager;
    engine::ScratchMask& mask = *watcher._scratchCardManager;
    tool.gameObject().SetActive(true);
    // The tool listens from its enable and the watcher from this frame, which makes the two
    // listeners counted below.
    Frames(1);  // the watcher listens from its first update
    const std::size_t listening = mask.progressChanged.count();
    EXPECT_EQ(listening, 2u);

    tool.gameObject().SetActive(false);
    mask.ScratchHole({100, 50}, 1.0f);
    EXPECT_EQ(Bar().lastProcess, 0.0f) << "nothing reaches the bar while the tool is off";
    // If switching off failed to remove the listener, each of these rounds would leave one more
    // behind.
    for (int i = 0; i < 3; ++i) {
        tool.gameObject().SetActive(true);
        tool.gameObject().SetActive(false);
    }
    tool.gameObject().SetActive(true);
    EXPECT_EQ(mask.progressChanged.count(), listening);
    // A different spot from the first hole, so that fresh pixels are cleared and the mask has news
    // to send.
    mask.ScratchHole({40, 50}, 1.0f);
    EXPECT_FLOAT_EQ(Bar().lastProcess, mask.progress());
}

TEST_F(ToolScratchTest, WithoutAMaskOrAWatcherTheToolSaysSoAndStillSlidesIn) {
    auto& tool = MakeTool<Tarsk::ToolScratch>();
    tool.gameObject().SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no scratch-off mask"));
    // Without a mask the tool is still placed at the start of its slide, 25 units to the right.
    EXPECT_FLOAT_EQ(tool.transform().position().x, 25.0f);
    Seconds(0.5);
    // Takes the tool through a whole press and release to show that it copes without a mask.
    Press(0, 0);
    Frames(2);
    Release();
    Frames(1);

    // A mask with no watcher beside it. The tool has no threshold or direction to work with, so
    // the scratch below must not reach the bar.
    engine::GameObject& bare = Picture("bare", {0, 2, 0}, 1, 1);
    auto& mask = bare.AddComponent<engine::ScratchMask>();
    auto& other = MakeTool<Tarsk::ToolScratch>();
    other._scratchCardManager = &mask;
    other.gameObject().SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no Tarsk::ScratchController"));
    mask.ScratchHole({50, 50}, 1.0f);
    EXPECT_EQ(Bar().lastProcess, 0.0f);
}

// --- Several masks at once --------------------------------------------------------

class ToolScratchMultipleTest : public ToolScratchTest {
protected:
    // The masks are 2 wide with centres 2 apart, at x = -3, -1, 1 and so on, so neighbours share
    // an edge. One frame runs before the return, which lets the watchers set themselves up.
    Tarsk::ToolScratchMultiple& Multiple(const std::vector<bool>& counted) {
        auto& tool = MakeTool<Tarsk::ToolScratchMultiple>();
        for (std::size_t i = 0; i < counted.size(); ++i) {
            Tarsk::ScratchController& watcher =
                Mask("mask " + std::to_string(i + 1), {-3.0f + 2.0f * static_cast<float>(i), 1, 0});
            // Must be set before the tool is enabled, as the list of counted watchers is built
            // then.
            watcher.isApplyProcess = counted[i];
            tool._scratchCardManagers.push_back(watcher._scratchCardManager);
        }
        tool._onCompleted.AddListener([this] { ++completions; }).Release();
        tool.gameObject().SetActive(true);
        Frames(1);
        return tool;
    }

    int completions = 0;
};

TEST_F(ToolScratchMultipleTest, CompletesAtTheNextThatReachesTheCountedMasks) {
    struct Case {
        std::vector<bool> counted;
        int nexts;  // the Next() that completes
    };
    // What has to be reached is the number of counted masks, so one skipped out of four leaves
    // three. With none counted, or no masks at all, the first Next completes.
    for (const Case& c : {Case{{true, true, true, true}, 4}, Case{{true, false, true, true}, 3},
                          Case{{false, false, false, false}, 1}, Case{{}, 1}}) {
        completions = 0;
        Tarsk::ToolScratchMultiple& tool = Multiple(c.counted);
        // Makes one call fewer than needed, so that the check below would catch an early
        // completion.
        for (int i = 1; i < c.nexts; ++i) tool.Next();
        EXPECT_EQ(completions, 0) << c.nexts;
        tool.Next();
        EXPECT_EQ(completions, 1) << c.nexts;
        EXPECT_EQ(Bar().lastProcess, 1.0f);
        // Reaching the count does not reset or lock anything, so a caller that goes on calling
        // Next gets the completion event again.
        tool.Next();
        EXPECT_EQ(completions, 2) << "and at every later call";
        engine::DestroyImmediate(tool.gameObject());
    }
}

TEST_F(ToolScratchMultipleTest, AMaskThatDoesNotCountIsSkippedAndTheMasksAfterItAreKept) {
    Tarsk::ToolScratchMultiple& tool = Multiple({true, false, true, true});
    // The list of watchers is shorter than the list of masks, so one index means different masks
    // in the two: watcher 1 belongs to mask 3, which is at place 2 among the masks.
    ASSERT_EQ(tool._scratchControllers.size(), 3u);
    for (std::size_t i : {0u, 1u, 2u})
        EXPECT_EQ(tool._scratchControllers[i]->gameObject().name(),
                  "mask " + std::to_string(i == 0 ? 1 : i + 2));
    for (const auto& mask : tool._scratchCardManagers) {
        EXPECT_FALSE(mask->inputEnabled());
        EXPECT_EQ(mask->progressChanged.count(), 2u) << "every mask is listened to, counted or not";
    }
}

TEST_F(ToolScratchMultipleTest, TheBarGetsTheMeanOfTheCountedMasks) {
    Tarsk::ToolScratchMultiple& tool = Multiple({true, false, true});
    // Written straight into the watchers, to have a mean that does not depend on scratching: (0.2
    // + 0.4) / 2 = 0.3.
    tool._scratchControllers[0]->curProcess = 0.2f;
    tool._scratchControllers[1]->curProcess = 0.4f;
    // This is the mask that is not counted. Its 0.9 goes unused and merely causes the mean to be
    // sent.
    tool._scratchCardManagers[1]->progressChanged.Raise(0.9f);
    EXPECT_FLOAT_EQ(Bar().lastProcess, 0.3f) << "the skipped mask's news still triggers the mean";

    tool._scratchControllers[0]->isRestore = true;
    // The whole mean is turned round, 1 - 0.3 = 0.7, though just the first watcher restores. The
    // tool began listening before the watcher did, so it still reads 0.2 here and not the new 0.5.
    tool._scratchCardManagers[0]->progressChanged.Raise(0.5f);
    EXPECT_FLOAT_EQ(Bar().lastProcess, 0.7f) << "the first counted mask restores";
}

TEST_F(ToolScratchMultipleTest, WithoutMasksTheBarStillOpensAndTheToolSlidesIn) {
    Tarsk::ToolScratchMultiple& tool = Multiple({});
    EXPECT_EQ(Bar().progressIcon->sprite().name(), "scrape icon");
    // The slide covers 25 units evenly in 0.5 s, which is 32 frames, and Multiple has run one of
    // them.
    EXPECT_NEAR(tool.transform().position().x, 25.0f - 25.0f / 32, 1e-3f) << "a frame into the slide";
}

TEST_F(ToolScratchMultipleTest, OneDragScratchesEveryMaskUnderTheTip) {
    Tarsk::ToolScratchMultiple& tool = Multiple({true, true});
    Seconds(0.5);
    // The masks span x from -4 to -2 and from -2 to 0. The tip is at the tool's centre here, so
    // the brush at x = -2 reaches into both.
    Press(-2, 1);  // between the two masks' centres, on both edges
    Frames(1);
    Release();
    Frames(1);
    for (const auto& mask : tool._scratchCardManagers)
        EXPECT_GT(mask->progress(), 0.0f) << mask->gameObject().name();
}

}  // namespace
