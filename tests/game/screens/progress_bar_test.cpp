/*
 * Drives the gameplay screen's progress bar through Init and UpdateProgress, then reads back its
 * fill, its holder's position and the number of interstitial hook passes. The scene is stepped by
 * hand at 1/64 s a frame, so the bar's timings can be checked to the frame. A full fill leads on
 * to one hook pass and the slide out, so the tests follow that chain and the reports that must not
 * start it.
 */
#include "game/screens/progress_bar.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::ScreenWorld;

constexpr engine::Vector2 kShown{0.0f, 0.0f};
constexpr engine::Vector2 kHidden{0.0f, 200.0f};
// At 1/64 s a frame: the fill's 0.25 s is 16 frames, a slide's 0.4 s is 26 frames.
constexpr int kFillFrames = 16;
// 0.4 s is 25.6 frames: after 25 frames (0.391 s) the slide is still short of its end, and the
// 26th (0.406 s) completes it.
constexpr int kSlideFrames = 26;

// The progress bar of the game's gameplay screen.
class ProgressBarTest : public ScreenWorld {
protected:
    ProgressBarTest() {
        MakeManager();
        Start();
        UIGameplay::Show();
        // The bar is taken from the shown screen's instance, so this must follow Show.
        bar = UIGameplay::Instance()->progressBar.get();
        Frames(1);
    }

    float Fill() const { return bar->fillBar->fillAmount(); }
    engine::Vector2 Holder() const { return bar->progressHolder->anchoredPosition(); }

    Tarsk::ProgressBar* bar = nullptr;
    engine::Sprite icon = engine::Sprite::Create("task-icon", {0, 0, 64, 64});
};

TEST_F(ProgressBarTest, TheTemplateKeepsTheBarOutOfSightAndEmpty) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Holder(), kHidden);
    EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(ProgressBarTest, InitSlidesTheBarInEmptiesTheFillAndShowsTheTasksIcon) {
    bar->fillBar->SetFillAmount(0.7f);
    bar->Init(icon);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(bar->progressIcon->sprite(), icon);
    Frames(kSlideFrames - 1);
    EXPECT_NE(Holder(), kShown);
    Frames(1);
    EXPECT_EQ(Holder(), kShown);
}

TEST_F(ProgressBarTest, TheFillMovesToTheReportedValueOver025Seconds) {
    bar->Init(icon);
    bar->UpdateProgress(0.5f);
    Frames(kFillFrames / 2);
    EXPECT_GT(Fill(), 0.0f);
    EXPECT_LT(Fill(), 0.5f);
    Frames(kFillFrames / 2);
    EXPECT_EQ(Fill(), 0.5f);
    EXPECT_EQ(HookPasses(), 0);
}

TEST_F(ProgressBarTest, ARepeatOfTheLastValueStartsNoFillAndAFullBarPassesTheHookOnce) {
    bar->Init(icon);
    Run(0.5);
    bar->UpdateProgress(0.5f);
    // No frame runs between the two counts, so no tween can end there and hide a newly started
    // one.
    const std::size_t tweens = engine::Tweens::ActiveCount();
    bar->UpdateProgress(0.5f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweens);

    bar->UpdateProgress(1.0f);
    bar->UpdateProgress(1.0f);
    Run(1.0);
    EXPECT_EQ(HookPasses(), 1);
}

TEST_F(ProgressBarTest, OnceFullTheBarSlidesOutAndPassesTheHookWithoutAContinuation) {
    bar->Init(icon);
    Run(0.5);
    bar->UpdateProgress(1.0f);
    Frames(kFillFrames - 1);
    // The hook passes on the 16th frame, when the fill ends, and not when the report comes in. The
    // slide out then needs its own 26 frames.
    EXPECT_EQ(HookPasses(), 0);
    Frames(1);
    EXPECT_EQ(HookPasses(), 1);
    EXPECT_EQ(Fill(), 1.0f);
    Frames(kSlideFrames);
    EXPECT_EQ(Holder(), kHidden);
}

TEST_F(ProgressBarTest, AReportAboveOneFillsTheBarToFullAndCountsAsDone) {
    bar->Init(icon);
    bar->UpdateProgress(1.2f);
    Run(1.0);
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(HookPasses(), 1);
    EXPECT_EQ(Holder(), kHidden);
}

TEST_F(ProgressBarTest, JustShortOfOneTheBarStaysInAndNoHookPasses) {
    bar->Init(icon);
    bar->UpdateProgress(0.99f);
    Run(1.0);
    EXPECT_EQ(Holder(), kShown);
    EXPECT_EQ(HookPasses(), 0);
}

TEST_F(ProgressBarTest, ALaterReportDoesNotStopAnEarlierFillWhichStillEndsByItsOwnValue) {
    bar->Init(icon);
    Run(0.5);
    bar->UpdateProgress(1.0f);
    Frames(1);
    // This fill starts one frame after the first, so the two overlap. The first still ends at 1
    // and sets off the hook and the slide out.
    bar->UpdateProgress(0.5f);
    Run(1.0);
    EXPECT_EQ(HookPasses(), 1);
    EXPECT_EQ(Holder(), kHidden);
    EXPECT_EQ(Fill(), 0.5f);  // the later fill is applied last
}

TEST_F(ProgressBarTest, ANewTasksFirstReportIsTakenEvenWhenItEqualsThePreviousTasksLast) {
    struct Case {
        float previousLast;
        float firstReport;
    };
    for (Case c : {Case{1.0f, 1.0f}, Case{0.5f, 0.5f}}) {
        SCOPED_TRACE(c.previousLast);
        // The log keeps the passes of earlier cases, so each case counts from here. Two full fills
        // give 2 passes, two half fills give 0.
        const int hooksBefore = HookPasses();
        bar->Init(icon);
        bar->UpdateProgress(c.previousLast);
        Run(1.0);
        // Init must forget the last value: otherwise the equal report below would be dropped as a
        // repeat and the fill would stay at 0.
        bar->Init(icon);
        Run(0.5);
        bar->UpdateProgress(c.firstReport);
        Run(1.0);
        EXPECT_EQ(Fill(), std::min(c.firstReport, 1.0f));
        EXPECT_EQ(HookPasses() - hooksBefore, c.firstReport >= 1.0f ? 2 : 0);
    }
}

TEST_F(ProgressBarTest, SwitchingTheBarOffSlidesItOut) {
    bar->Init(icon);
    Run(0.5);
    bar->gameObject().SetActive(false);
    Run(0.5);
    EXPECT_EQ(Holder(), kHidden);
}

}  // namespace
