/*
 * Checks the home screen's list of vehicles and what tapping an item starts. Build assembles the
 * world and opens the screen, and TapItem sends a press and a release through the input system, so
 * hit testing is covered too. The later tests go back and forth between home and gameplay in one
 * world, to catch handlers or pending steps left over from an earlier visit.
 */
#include "game/screens/ui_home.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::kFrame;
using screens_test::ScreenWorld;

// The home screen opened over the game's templates, with an event system for
// taps and a base camera switched off.
class HomeWorld : public ScreenWorld {
protected:
    void Build(const std::vector<int>& stagesPerVehicle, int homeItems = ScreenTemplates::kHomeItems) {
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        baseCamera = &scene.CreateObject("BaseCamera");
        baseCamera->SetTag("BaseCamera");
        MakeLevels(stagesPerVehicle);
        // The number of items is fixed by the template and does not follow the number of vehicles,
        // so tests can have more items than vehicles or fewer.
        MakeManager(ScreenTemplates::All(homeItems));
        Start();
        // Switched off after Start and before Show, so that an active camera later can be credited
        // to the opening of the home screen.
        baseCamera->SetActive(false);
        UILoading::Hide();
        UIHome::Show();
        Frames(1);
    }

    static UIHome& Home() { return *UIHome::Instance(); }
    static ItemLevel& Item(std::size_t i) { return *Home().itemLevels.at(i); }

    void TapItem(std::size_t i) {
        const engine::Vector2 at = Item(i).GetComponent<engine::RectTransform>()->screenRect().center();
        auto& input = engine::InputSystem::Of(scene);
        input.Press(at);
        // Press and release fall in separate frames, so that the event system sees the item go
        // down before it comes up.
        Frames(1);
        input.Release(at);
        Frames(1);
    }

    engine::GameObject* baseCamera = nullptr;
};

TEST_F(HomeWorld, EveryVehicleGetsAnUnlockedItemCaptionedFromOneAndTheSpareItemsStayAsAuthored) {
    Build({1, 1, 1, 1, 1}, 8);
    ASSERT_EQ(Home().itemLevels.size(), 8u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ItemLevel& item = Item(i);
        EXPECT_TRUE(item.gameObject().activeSelf());
        EXPECT_EQ(item.level, static_cast<int>(i));
        EXPECT_EQ(item._levelText->text(), "Level " + std::to_string(i + 1));
        EXPECT_TRUE(item._unlock->activeSelf());
        EXPECT_FALSE(item._lock->activeSelf());
    }
    for (std::size_t i = 5; i < 8; ++i) EXPECT_FALSE(Item(i).gameObject().activeSelf()) << i;
}

TEST_F(HomeWorld, OpeningTheHomeScreenShowsTheBaseCamera) {
    Build({1});
    EXPECT_TRUE(baseCamera->activeSelf());
}

TEST_F(HomeWorld, WithFewerItemsThanVehiclesTheLastVehiclesGetNone) {
    Build({1, 1, 1, 1, 1}, 3);
    EXPECT_TRUE(log.Contains("3 items for 5 vehicles"));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Item(i).gameObject().activeSelf());
}

// The tap lands at the item's point on the screen, through the event system.
TEST_F(HomeWorld, TappingAnItemStartsItsVehicleAtItsStoredFurthestStageOnTheGameplayScreen) {
    struct Case {
        std::size_t item;
        int storedStage;  // -1: none stored
        const char* running;
    };
    // The vehicles have 1, 1, 1, 2 and 3 stages, so the stored 1 and 2 are the last stages of
    // vehicles 3 and 4. Vehicle 0 has nothing stored and starts at stage 0.
    const Case cases[] = {{3, 1, "v3s1"}, {0, -1, "v0s0"}, {4, 2, "v4s2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running);
        store.DeleteAll();
        // Written before the tap, because the start takes its stage from the store.
        if (c.storedStage >= 0) store.SetInt("StageUnlock_" + std::to_string(c.item), c.storedStage);
        // The first case builds the world and the later ones reuse it. That makes the home screen
        // open several times, which the count of starts at the end relies on.
        if (!levels) {
            Build({1, 1, 1, 2, 3});
        } else {
            UIGameplay::Hide();
            UIHome::Show();
            Frames(1);
        }
        log.Clear();
        TapItem(c.item);
        EXPECT_FALSE(Home().gameObject().activeSelf());
        EXPECT_FALSE(manager->IsOpen(Home()));
        ASSERT_NE(UIGameplay::Instance(), nullptr);
        EXPECT_TRUE(manager->IsOpen(*UIGameplay::Instance()));
        EXPECT_EQ(levels->levelCurrent, static_cast<int>(c.item));
        // The start delay of half a second plus two frames of margin.
        Run(0.5 + 2 * kFrame);
        EXPECT_EQ(Running(), c.running);
        EXPECT_EQ(log.Count("FadeLoading"), 1) << "one start per tap, however often the home screen opened";
    }
}

// A vehicle finished, the player goes home within the next-level button's 5 s
// and picks a vehicle: the button, whose vehicle the choice replaced, is gone.
TEST_F(HomeWorld, AVehicleStartedFromHomeHidesTheNextLevelButtonOfTheOneFinishedBefore) {
    struct Case {
        std::size_t finished;
        double homeAfter;  // seconds after the end of the finished vehicle
        std::size_t chosen;
    };
    // The cases span the button's five seconds, from going home at once to 4.5 s, shortly before
    // the pending step. The second case chooses the very vehicle just finished, so a check for a
    // changed vehicle would not be enough to hide the button.
    for (const Case& c : {Case{0, 1.0, 2}, Case{0, 4.5, 0}, Case{1, 0.0, 3}, Case{3, 2.0, 1}}) {
        SCOPED_TRACE("vehicle " + std::to_string(c.finished) + " finished, vehicle " +
                     std::to_string(c.chosen) + " chosen " + std::to_string(c.homeAfter) + " s later");
        store.DeleteAll();
        if (!levels) {
            Build({1, 1, 1, 1});
        } else {
            UIGameplay::Hide();
            UIHome::Show();
            Frames(1);
        }
        TapItem(c.finished);
        Run(0.5 + 2 * kFrame);
        // Vehicles have one stage here, so this finishes the vehicle, shows the button and begins
        // its five seconds.
        levels->LoadNextStage();
        engine::Button& next = *UIGameplay::Instance()->btnNextLevel;
        ASSERT_TRUE(next.gameObject().activeSelf());
        Run(c.homeAfter);
        UIGameplay::Hide();
        UIHome::Show();
        Frames(1);
        TapItem(c.chosen);
        EXPECT_FALSE(next.gameObject().activeSelf());
        // Outlasts the five seconds counted from the finish. A step that was still pending would
        // move levelCurrent off the chosen vehicle.
        Run(6.0);
        EXPECT_EQ(levels->levelCurrent, static_cast<int>(c.chosen)) << "nothing skipped the chosen vehicle";
        EXPECT_FALSE(next.gameObject().activeSelf());
    }
}

}  // namespace
