// The second model's tyre change: counted steps on the gameplay progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/tasks/tarsk/tyre_change.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::kFrame;

// Anchored positions of the bar's holder: in place when open, 200 higher when slid out.
constexpr engine::Vector2 kShown{0.0f, 0.0f};
constexpr engine::Vector2 kHidden{0.0f, 200.0f};
// Past a fill (0.25 s) and a slide (0.4 s).
constexpr double kSettle = 0.75;

class TarskTyreChangeTest : public screens_test::ScreenWorld {
protected:
    // The bar is fetched through the screen's instance, which is dereferenced unchecked, so the
    // manager and the screen have to be up first.
    TarskTyreChangeTest() {
        MakeManager();
        Start();
        UIGameplay::Show();
        bar = UIGameplay::Instance()->progressBar.get();
        Frames(1);
    }

    // Without an icon the field keeps its default, which is what tells the task not to open the
    // bar.
    Tarsk::TyreChange& MakeTask(int maxCount, bool withIcon) {
        auto& o = scene.CreateObject("tyre change");
        o.SetActive(false);
        auto& task = o.AddComponent<Tarsk::TyreChange>();
        task._maxCount = maxCount;
        if (withIcon) task._processIcon = icon;
        return task;
    }

    // Each step's report as the bar took it, after the fill has run.
    std::vector<float> Steps(Tarsk::TyreChange& task, int steps) {
        std::vector<float> reports;
        for (int i = 0; i < steps; ++i) {
            EXPECT_TRUE(task.CallOperation("HandleComplete"));
            // Read before the fill has run, so this is the share the task reported, not what the
            // bar shows at that moment. The wait afterwards lets each step start from a finished
            // fill.
            reports.push_back(bar->lastProcess);
            Run(kSettle);
        }
        return reports;
    }

    float Fill() const { return bar->fillBar->fillAmount(); }
    engine::Vector2 Holder() const { return bar->progressHolder->anchoredPosition(); }

    Tarsk::ProgressBar* bar = nullptr;
    engine::Sprite icon = engine::Sprite::Create("wheel", {0, 0, 64, 64});
};

// Each report is the steps done divided by the count: 1/4, 2/4, 3/4, 4/4, and 5/4 = 1.25 for one
// too many. Quarters are exact in a float, so plain equality works. After the last step the fill
// and slide take 0.25 + 0.4 = 0.65 s, within kSettle.
TEST_F(TarskTyreChangeTest, FourStepsOfFourFillTheBarInQuartersAndTheLastSlidesItOut) {
    Tarsk::TyreChange& task = MakeTask(4, true);
    task.StartTask(nullptr);
    Run(kSettle);
    EXPECT_EQ(Holder(), kShown);
    EXPECT_EQ(bar->progressIcon->sprite(), icon);
    EXPECT_EQ(Fill(), 0.0f);
    const std::vector<float> reports = Steps(task, 3);
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(Holder(), kShown);
    EXPECT_EQ(Steps(task, 1), std::vector<float>{1.0f});
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Holder(), kHidden);
    EXPECT_EQ(Steps(task, 1), std::vector<float>{1.25f}) << "a step past the count reports above 1";
}

// The icon governs only the opening. The holder stays out of view, yet two steps of four still
// bring the fill to 0.5.
TEST_F(TarskTyreChangeTest, WithoutAnIconTheBarIsNotOpenedButTheStepsStillFillIt) {
    Tarsk::TyreChange& task = MakeTask(4, false);
    task.StartTask(nullptr);
    Run(kSettle);
    EXPECT_EQ(Holder(), kHidden);
    Steps(task, 2);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(TarskTyreChangeTest, ACountBelowOneCountsAsOneWithAWarning) {
    Tarsk::TyreChange& task = MakeTask(0, true);
    task.StartTask(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "_maxCount 0 counts as 1"));
    // With the count taken as 1, the first step already reports 1/1.
    EXPECT_EQ(Steps(task, 1), std::vector<float>{1.0f});
}

// Built without the screen fixture, so no gameplay screen exists. The count is read from the task
// itself, as there is no bar to report to.
TEST(TarskTyreChangeWithoutAScreen, TheStepsAreCountedAndTheMissingBarIsReported) {
    engine::LogCapture log;
    engine::Scene scene;
    auto& o = scene.CreateObject("tyre change");
    o.SetActive(false);
    auto& task = o.AddComponent<Tarsk::TyreChange>();
    task._maxCount = 2;
    task._processIcon = engine::Sprite::Create("wheel", {0, 0, 64, 64});
    // StartTask is not called in this test. Switching the object on and one step must raise both
    // warnings, so the count and the icon are set beforehand.
    o.SetActive(true);
    task.HandleComplete();
    EXPECT_EQ(task._count, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no gameplay progress bar to open"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no gameplay progress bar to fill"));
}

}  // namespace
