/*
 * Drives the developer panel and checks which stage each button starts and what its two texts
 * show. A test first brings a known vehicle and stage to life, then clicks or steps a frame and
 * compares the running stage, written as "v2s4", or the text. Stored progress matters as well as
 * the running stage, since several buttons land on the stored stage.
 */
#include "game/screens/ui_cheat.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::ScreenWorld;

// The developer panel over four vehicles of five stages.
class DeveloperPanel : public ScreenWorld {
protected:
    DeveloperPanel() {
        MakeManager();
        MakeLevels({5, 5, 5, 5});
        Start();
        UILoading::Hide();
        UICheat::Show();
        cheat = UICheat::Instance();
        Frames(1);
    }

    void Play(int vehicle, int stage) {
        levels->PlaytLevelStage(vehicle, stage);
        Run(0.5);
    }

    UICheat* cheat = nullptr;
};

TEST_F(DeveloperPanel, EachButtonJumpsToItsVehicleAndStage) {
    struct Case {
        const char* name;
        // A pointer to member lets the table name a button before the loop picks it from the open
        // panel.
        engine::Ref<engine::Button> UICheat::*button;
        int vehicle;
        int stage;
        std::vector<std::pair<int, int>> stored;  // vehicle, furthest stage
        std::string runs;
    };
    // With four vehicles, next from 3 gives 0 and previous from 0 gives 3. A vehicle with nothing
    // stored starts at stage 0.
    const std::vector<Case> cases = {
        {"next vehicle at its stored stage", &UICheat::btnNext, 1, 2, {{2, 4}}, "v2s4"},
        {"next past the last vehicle wraps to the first", &UICheat::btnNext, 3, 0, {}, "v0s0"},
        {"previous vehicle at its stored stage", &UICheat::btnPrevious, 2, 0, {{1, 3}}, "v1s3"},
        {"previous before the first is the last vehicle", &UICheat::btnPrevious, 0, 1, {{3, 2}}, "v3s2"},
        {"skip finishes the running stage", &UICheat::btnSkip, 1, 2, {}, "v1s3"},
        {"back to the previous stage", &UICheat::btnBack, 2, 3, {}, "v2s2"},
        {"back on stage 0 replays the stored stage", &UICheat::btnBack, 2, 0, {{2, 4}}, "v2s4"},
        {"restart replays the stored stage", &UICheat::btnRestart, 1, 1, {{1, 3}}, "v1s3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress left by an earlier case would decide where the next button lands, so it is
        // wiped and rewritten before Play.
        store.DeleteAll();
        for (auto [vehicle, stage] : c.stored) store.SetInt(LevelManager::StageUnlockKey(vehicle), stage);
        Play(c.vehicle, c.stage);
        (cheat->*c.button)->Click();
        Run(0.5);
        EXPECT_EQ(Running(), c.runs);
    }
}

TEST_F(DeveloperPanel, TheInfoTextShowsTheRunningIndexesCountedFromZero) {
    Play(2, 3);
    Frames(1);
    EXPECT_EQ(cheat->txtInfo->text(), "Car: 2 Stage: 3");
}

TEST_F(DeveloperPanel, TheFrameRateTextHasOneDecimalAndEveryFrameSetsTheCapAndSync) {
    // Both settings start away from the expected 120 and 0, so only the following step can have
    // set them.
    engine::AppSettings::SetTargetFrameRate(30);
    engine::AppSettings::SetVSyncCount(2);
    scene.Step(1.0 / 60);
    EXPECT_EQ(cheat->txtFPS->text(), "FPS: 60.0");
    EXPECT_EQ(engine::AppSettings::TargetFrameRate(), 120);
    EXPECT_EQ(engine::AppSettings::VSyncCount(), 0);
    scene.Step(1.0 / 64);
    EXPECT_EQ(cheat->txtFPS->text(), "FPS: 64.0");
}

}  // namespace
