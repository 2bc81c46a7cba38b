/*
 * Exercises four popups through their static Show and Hide and watches three things: the level
 * manager's play flag, whether the screen manager counts the popup as open, and the scale of its
 * panel. Showing stops play at once and grows the panel. Hiding shrinks it first for three of the
 * popups and closes the no-internet notice immediately, and play returns when no popup holds it
 * off any more. The later tests overlap two popups and run the notice without a level manager.
 */
#include "game/screens/popup.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::ScreenWorld;

// 0.3 s at 1/64 s a frame: the 19th frame is still short of it, the 20th past it.
constexpr int kFramesShortOfClose = 19;

// Wraps a popup class's static functions, so that one loop can run the same checks over different
// classes.
struct PopupCase {
    const char* name;
    std::function<void()> show;
    std::function<void()> hide;
    std::function<DialogBase*()> instance;
    std::function<engine::GameObject*()> main;
};

// Instance and main are looked up at each call, not when the case is made, because a popup has no
// instance before its first Show(); main gives null until then.
template <class T>
PopupCase Case(const char* name) {
    return {name, T::Show, T::Hide, [] { return T::Instance(); },
            [] { return T::Instance() ? T::Instance()->main.get() : nullptr; }};
}

class Popups : public ScreenWorld {
protected:
    Popups() {
        MakeManager();
        MakeLevels({2});
        Start();
        // Set after Start(), so each test begins with play running and can see a popup stop it.
        levels->isPlay = true;
    }
};

TEST_F(Popups, ShowStopsPlayAndPopsThePanelFromNothingToFullSizeIn03Seconds) {
    for (const PopupCase& c : {Case<UICleanlist>("UICleanlist"), Case<UISetting>("UISetting"),
                               Case<UIRateus>("UIRateus"), Case<UINoInternet>("UINoInternet")}) {
        SCOPED_TRACE(c.name);
        // The popups of earlier rounds are still open and have play stopped, so the flag is set
        // again to show that this Show() clears it.
        levels->isPlay = true;
        c.show();
        EXPECT_FALSE(levels->isPlay);
        ASSERT_NE(c.main(), nullptr);
        // No frame has run yet: Show() itself sets the panel to zero size.
        EXPECT_EQ(c.main()->transform().localScale(), engine::Vector3::zero());
        Frames(kFramesShortOfClose);
        EXPECT_NE(c.main()->transform().localScale(), engine::Vector3::one());
        Frames(1);
        EXPECT_EQ(c.main()->transform().localScale(), engine::Vector3::one());
    }
}

TEST_F(Popups, HideKeepsPlayOffUntilThePanelHasShrunkThenClosesAndGivesPlayBack) {
    // The no-internet notice is left out because its Hide() does not animate.
    for (const PopupCase& c :
         {Case<UICleanlist>("UICleanlist"), Case<UISetting>("UISetting"), Case<UIRateus>("UIRateus")}) {
        SCOPED_TRACE(c.name);
        c.show();
        // Well past the 0.3 s opening, so the hide starts from a panel at full size.
        Run(1.0);
        c.hide();
        Frames(kFramesShortOfClose);
        EXPECT_FALSE(levels->isPlay);
        // While shrinking, the popup still counts as open and play stays off; both change together
        // on the next frame.
        EXPECT_TRUE(manager->IsOpen(*c.instance()));
        EXPECT_GT(c.main()->transform().localScale().x, 0.0f);
        Frames(1);
        EXPECT_TRUE(levels->isPlay);
        EXPECT_FALSE(manager->IsOpen(*c.instance()));
        EXPECT_FALSE(c.instance()->gameObject().activeSelf());
        EXPECT_EQ(c.main()->transform().localScale(), engine::Vector3::zero());
    }
}

TEST_F(Popups, HideOfAPopupNeverShownDoesNothing) {
    // Play is switched off first, because with the fixture's true a Hide() that wrongly gave it
    // back would go unnoticed.
    levels->isPlay = false;
    UISetting::Hide();
    Run(0.5);
    EXPECT_FALSE(levels->isPlay);
    // Hide() must not create the popup just to close it.
    EXPECT_EQ(UISetting::Instance(), nullptr);
}

class NoInternet : public Popups {};

TEST_F(NoInternet, HideClosesAtOnceWithoutAnimationAndGivesPlayBack) {
    UINoInternet::Show();
    Run(1.0);
    UINoInternet::Hide();
    UINoInternet* notice = UINoInternet::Instance();
    // These checks follow the hide with no frame between them, so closing and giving play back
    // happen inside the call.
    EXPECT_TRUE(levels->isPlay);
    EXPECT_FALSE(manager->IsOpen(*notice));
    EXPECT_FALSE(notice->gameObject().activeSelf());
    // The panel keeps its full size, as there is no shrinking here.
    EXPECT_EQ(notice->main->transform().localScale(), engine::Vector3::one());
}

TEST_F(NoInternet, HideDuringTheOpeningStopsTheAnimationWhereItIs) {
    UINoInternet::Show();
    // 5 frames are about 0.08 s, so the panel is part of the way through its 0.3 s opening.
    Frames(5);
    const engine::Vector3 midway = UINoInternet::Instance()->main->transform().localScale();
    UINoInternet::Hide();
    // Longer than the whole opening: an animation still running would have brought the panel to
    // full size by now.
    Run(0.5);
    EXPECT_EQ(UINoInternet::Instance()->main->transform().localScale(), midway);
}

TEST_F(NoInternet, ShowingAgainAfterAHideReusesTheNoticeAndStopsPlayAgain) {
    UINoInternet::Show();
    UINoInternet* first = UINoInternet::Instance();
    UINoInternet::Hide();
    UINoInternet::Show();
    // The same instance comes back, so a hidden notice is kept rather than built anew.
    EXPECT_EQ(UINoInternet::Instance(), first);
    EXPECT_TRUE(manager->IsOpen(*first));
    EXPECT_FALSE(levels->isPlay);
}

TEST_F(NoInternet, AKeptClosedNoticeNoLongerEndsThePauseOfAnotherPopup) {
    UINoInternet::Show();
    UINoInternet::Hide();  // online again; the closed notice is kept
    UICleanlist::Show();
    ASSERT_FALSE(levels->isPlay);
    for (int check = 0; check < 3; ++check) {
        Run(3.0);
        // The notice is already closed, so this call holds no pause of its own to end and must
        // leave the other popup's alone.
        UINoInternet::Hide();  // the stage's check while online
        EXPECT_FALSE(levels->isPlay) << "check " << check;
    }
    EXPECT_TRUE(manager->IsOpen(*UICleanlist::Instance()));
}

TEST_F(NoInternet, HideBeforeAnyShowLeavesPlayAlone) {
    // Off beforehand, so play being handed back by mistake would show.
    levels->isPlay = false;
    UINoInternet::Hide();
    EXPECT_FALSE(levels->isPlay);
}

// Two popups over play, opened one after the other and closed in either order:
// play stays off until the last of them has closed.
TEST_F(Popups, PlayComesBackOnlyWhenTheLastPopupOverItCloses) {
    const PopupCase notice = Case<UINoInternet>("UINoInternet");
    struct Order {
        PopupCase first;
        PopupCase second;
        bool firstClosesFirst;
    };
    std::vector<Order> orders;
    for (const PopupCase& popup :
         {Case<UICleanlist>("UICleanlist"), Case<UISetting>("UISetting"), Case<UIRateus>("UIRateus")}) {
        // Three popups, two opening orders and two closing orders give 12 runs with the notice;
        // the two pushed after the loop pair popups that both animate, making 14.
        for (bool firstClosesFirst : {true, false}) {
            orders.push_back({popup, notice, firstClosesFirst});
            orders.push_back({notice, popup, firstClosesFirst});
        }
    }
    orders.push_back({Case<UISetting>("UISetting"), Case<UIRateus>("UIRateus"), true});
    orders.push_back({Case<UISetting>("UISetting"), Case<UIRateus>("UIRateus"), false});
    for (const Order& o : orders) {
        const PopupCase& closesFirst = o.firstClosesFirst ? o.first : o.second;
        const PopupCase& closesLast = o.firstClosesFirst ? o.second : o.first;
        SCOPED_TRACE(std::string(o.first.name) + " then " + o.second.name + ", " + closesFirst.name +
                     " closing first");
        o.first.show();
        // Each half second outlasts the 0.3 s animation, so the step before it has finished when
        // the next begins.
        Run(0.5);
        o.second.show();
        Run(0.5);
        closesFirst.hide();
        Run(0.5);
        EXPECT_FALSE(manager->IsOpen(*closesFirst.instance()));
        EXPECT_FALSE(levels->isPlay) << closesLast.name << " still holds play off";
        closesLast.hide();
        Run(0.5);
        EXPECT_FALSE(manager->IsOpen(*closesLast.instance()));
        // Also the starting state of the next round, which reuses the same instances with play
        // running.
        EXPECT_TRUE(levels->isPlay);
    }
}

// Without MakeLevels() the notice has no play flag to stop or give back; opening and closing must
// work regardless.
class NoInternetWithoutLevels : public ScreenWorld {};

TEST_F(NoInternetWithoutLevels, ShowAndHideStillOpenAndCloseTheNotice) {
    MakeManager();
    Start();
    UINoInternet::Show();
    ASSERT_NE(UINoInternet::Instance(), nullptr);
    EXPECT_TRUE(manager->IsOpen(*UINoInternet::Instance()));
    UINoInternet::Hide();
    EXPECT_FALSE(manager->IsOpen(*UINoInternet::Instance()));
}

}  // namespace
