/*
 * Checks the button that offers the next vehicle once the current one is finished. The level
 * manager shows it, and a step pending for five seconds would otherwise move on by itself, so the
 * tests watch that a press replaces that step and does not add to it.
 */
#include "game/screens/ui_gameplay.hpp"

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::ScreenWorld;

class NextLevelButton : public ScreenWorld {
protected:
    NextLevelButton() {
        MakeManager();
        // Each vehicle has one stage, so a single LoadNextStage call already reaches the vehicle's
        // end.
        MakeLevels({1, 1, 1});
        Start();
        UILoading::Hide();
        UIGameplay::Show();
        levels->PlaytLevelStage(0, 0);
        Run(0.5);
        button = UIGameplay::Instance()->btnNextLevel.get();
    }

    engine::Button* button = nullptr;
};

TEST_F(NextLevelButton, TheTemplateWiresAHiddenButtonThatTheLevelManagerShowsAtTheVehiclesEnd) {
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject().activeSelf());
    levels->LoadNextStage();
    EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(NextLevelButton, PressedWhileTheFiveSecondStepIsPendingItStartsTheNextVehicleOnceAndHides) {
    levels->LoadNextStage();
    Run(2.0);
    const int startsBefore = log.Count("FadeLoading");
    button->Click();
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(levels->levelCurrent, 1);
    // The press came at 2 s, so 6 s more go well past the pending step at 5 s. If it still fired,
    // there would be a second start and vehicle 2.
    Run(6.0);
    EXPECT_EQ(log.Count("FadeLoading") - startsBefore, 1);
    EXPECT_EQ(levels->levelCurrent, 1);
    EXPECT_EQ(Running(), "v1s0");
}

TEST_F(NextLevelButton, PopsInUnderABannerThatGoesAfterTwoSecondsAndIsBackAtTheNextShowing) {
    engine::GameObject* banner = button->gameObject().FindChild("Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetComponent<engine::Text>()->text(), "Well done!");
    levels->LoadNextStage();
    EXPECT_EQ(button->transform().localScale(), engine::Vector3(0, 0, 0));
    Run(0.5);
    EXPECT_EQ(button->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(banner->activeInHierarchy());
    // Together with the 0.5 s above this passes the banner's two seconds by one frame.
    Run(1.5 + screens_test::kFrame);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_TRUE(button->gameObject().activeSelf());

    button->Click();
    // Waits out the start delay, so that vehicle 1 is running and can be finished in turn.
    Run(0.6);
    levels->LoadNextStage();
    EXPECT_TRUE(banner->activeInHierarchy());
}

}  // namespace
