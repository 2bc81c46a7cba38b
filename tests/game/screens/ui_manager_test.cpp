/*
 * Opens, shows and closes screens through their classes' static functions and checks what the
 * scene's UIManager holds afterwards. A call such as UIHome::Open() reaches that manager, which
 * looks for a template of the class in its dialogs, puts a copy beneath itself and lists it in
 * dialogList with a Canvas sorting order. The first test drives this from a table, with a new
 * scene for each row. The later ones share the Screens fixture, where no manager exists until
 * MakeManager() is called, and step frames where a first run or a destruction has to take effect.
 */
#include "game/screens/ui_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "game/screens/menu.hpp"
#include "game/screens/ui_cheat.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace Lab {
// Sits in a named namespace because the missing-template error is checked with the qualified name,
// Lab::Board. It has no template, so opening it has to fail.
class Board : public Dialog<Board> {};
}  // namespace Lab

namespace {

using screens_test::kFrame;
using screens_test::ScreenWorld;

// Reads the order from the Canvas on the dialog's own object. Neither the dialog nor the Canvas is
// checked for null, so callers assert the instance first.
int OrderOf(const DialogBase* d) {
    return d->GetComponent<engine::Canvas>()->sortingOrder();
}

enum class S { Loading, Home, Gameplay, Setting };

// Instance, Open and Close are static functions of each screen class, so a table row can't hold
// the class itself. These three switches turn the enum value into the right call; a new enumerator
// needs a case in each of them.
DialogBase* InstanceOf(S s) {
    switch (s) {
        case S::Loading:
            return UILoading::Instance();
        case S::Home:
            return UIHome::Instance();
        case S::Gameplay:
            return UIGameplay::Instance();
        case S::Setting:
            return UISetting::Instance();
    }
    return nullptr;
}

void Open(S s) {
    switch (s) {
        case S::Loading:
            UILoading::Open();
            break;
        case S::Home:
            UIHome::Open();
            break;
        case S::Gameplay:
            UIGameplay::Open();
            break;
        case S::Setting:
            UISetting::Open();
            break;
    }
}

void Close(S s) {
    switch (s) {
        case S::Loading:
            UILoading::Close();
            break;
        case S::Home:
            UIHome::Close();
            break;
        case S::Gameplay:
            UIGameplay::Close();
            break;
        case S::Setting:
            UISetting::Close();
            break;
    }
}

// The order given is the highest in the list plus one, and the screen's own order counts too.
// Gameplay opens at 1, Setting at 2, and Gameplay opened again gets max(1, 2) + 1 = 3 while
// staying first in the list. Closing leaves gaps: with Home 1, Gameplay 2 and Setting 3, closing
// Gameplay leaves 1 and 3.
TEST(ScreenLayering, EachOpenedScreenGoesOneAboveTheHighestListedOrderAndClosingRenumbersNothing) {
    struct Step {
        bool open;
        S screen;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<S, int>> listed;  // in list order, with sorting orders
    };
    const std::vector<Case> cases = {
        {"the first screen on an empty list", {{true, S::Home}}, {{S::Home, 1}}},
        {"home after the loading screen closed",
         {{true, S::Loading}, {false, S::Loading}, {true, S::Home}},
         {{S::Home, 1}}},
        {"a popup over the gameplay screen",
         {{true, S::Gameplay}, {true, S::Setting}},
         {{S::Gameplay, 1}, {S::Setting, 2}}},
        {"the top screen shown again rises by one each time",
         {{true, S::Gameplay}, {true, S::Gameplay}, {true, S::Gameplay}},
         {{S::Gameplay, 3}}},
        {"a screen beneath jumps above, the list keeps its order",
         {{true, S::Gameplay}, {true, S::Setting}, {true, S::Gameplay}},
         {{S::Gameplay, 3}, {S::Setting, 2}}},
        {"closing a screen that is not open", {{true, S::Gameplay}, {false, S::Setting}}, {{S::Gameplay, 1}}},
        {"closing twice",
         {{true, S::Gameplay}, {true, S::Setting}, {false, S::Setting}, {false, S::Setting}},
         {{S::Gameplay, 1}}},
        {"the others keep their orders after a close",
         {{true, S::Home}, {true, S::Gameplay}, {true, S::Setting}, {false, S::Gameplay}},
         {{S::Home, 1}, {S::Setting, 3}}},
        {"a kept screen reopened goes to the end of the list, on top",
         {{true, S::Gameplay}, {true, S::Setting}, {false, S::Gameplay}, {true, S::Gameplay}},
         {{S::Setting, 2}, {S::Gameplay, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row keeps instances and orders from leaking into the next. No frame
        // is stepped, so the manager's first run doesn't add a loading screen to the list.
        engine::Scene scene;
        auto& manager = scene.CreateObject("UIManager").AddComponent<UIManager>();
        manager.dialogs = ScreenTemplates::All();
        for (const Step& step : c.steps) step.open ? Open(step.screen) : Close(step.screen);
        // Has to stop the test on a mismatch, since the loop below indexes dialogList by the
        // expected length.
        ASSERT_EQ(manager.dialogList.size(), c.listed.size());
        for (std::size_t i = 0; i < c.listed.size(); ++i) {
            DialogBase* expected = InstanceOf(c.listed[i].first);
            ASSERT_NE(expected, nullptr);
            EXPECT_EQ(manager.dialogList[i].get(), expected) << "list entry " << i;
            EXPECT_EQ(OrderOf(expected), c.listed[i].second) << "list entry " << i;
        }
    }
}

class Screens : public ScreenWorld {};

// Whether closing hides or destroys depends on the screen's template: UIHome comes back as the
// same object, UILoading as a new one.
TEST_F(Screens, ClosingHidesAKeptScreenForReuseAndDestroysOneTemplatedToGo) {
    MakeManager();
    UIHome* home = UIHome::Open();  // kept when closed
    UIHome::Close();
    EXPECT_FALSE(home->gameObject().activeSelf());
    Frames(1);
    EXPECT_EQ(UIHome::Instance(), home);
    EXPECT_EQ(UIHome::Open(), home);
    EXPECT_TRUE(home->gameObject().activeSelf());

    // Held as a Ref, which turns false once the object is destroyed; a raw pointer could not show
    // that.
    engine::Ref<UILoading> loading = UILoading::Open();  // destroyed when closed
    UILoading::Close();
    Frames(1);
    EXPECT_FALSE(loading);
    EXPECT_EQ(UILoading::Instance(), nullptr);
    UILoading* fresh = UILoading::Open();
    ASSERT_NE(fresh, nullptr);
    // The two children are the kept home screen and the fresh loading screen, so the destroyed
    // copy no longer counts.
    EXPECT_EQ(manager->gameObject().childCount(), 2u);
}

// Reopening before the frame ends must not hand back the copy that is about to go. The second copy
// also has to survive the frame that removes the first, and stay the registered instance.
TEST_F(Screens, AScreenReopenedInTheFrameItWasClosedAndDestroyedIsAFreshCopyThatStays) {
    MakeManager();
    engine::Ref<UILoading> first = UILoading::Open();
    UILoading::Close();
    UILoading* second = UILoading::Open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(UILoading::Instance(), second);
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_TRUE(manager->IsOpen(*second));
}

TEST_F(Screens, OnlyATemplateOfExactlyTheScreensClassServesElseTheErrorNamesTheClass) {
    // A DerivedHome is a UIHome too, so a lookup by convertibility would accept this template; the
    // exact type has to match.
    class DerivedHome : public UIHome {};
    auto derived = std::make_shared<engine::Prefab>("DerivedHome", [](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<DerivedHome>();
    });
    // The leading null entry checks that the search steps over empty template slots.
    MakeManager({nullptr, derived});
    // Zero is set as a marker: a successful show would raise the scale to 1, so finding 0 further
    // down proves that the failed opens left time alone.
    engine::Time::SetTimeScale(0.0f);
    Frames(1);  // the manager's first run finds no loading screen either
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefab not found for type UILoading"));

    EXPECT_EQ(UIHome::Open(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefab not found for type UIHome"));
    EXPECT_EQ(manager->gameObject().childCount(), 0u);
    EXPECT_TRUE(manager->dialogList.empty());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    EXPECT_EQ(Lab::Board::Open(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefab not found for type Lab::Board"));

    // The exact class further down the list is found past the derived one.
    manager->dialogs.push_back(ScreenTemplates::Home());
    UIHome* home = UIHome::Open();
    ASSERT_NE(home, nullptr);
    // Compares the dynamic type, because a DerivedHome would also fit the UIHome pointer.
    EXPECT_EQ(typeid(*home), typeid(UIHome));
}

TEST_F(Screens, OpeningWithoutAManagerIsAnErrorAndOpensNothing) {
    EXPECT_EQ(UIHome::Open(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No UIManager in the scene to open UIHome"));
    UIHome::Close();  // nothing to close: no effect
}

// Each show starts again from a scale of 0, so the 1 can't be left over from the screen before it.
TEST_F(Screens, EveryShowSetsTheTimeScaleToOneEvenWhileTimeStands) {
    MakeManager();
    const std::vector<std::pair<const char*, std::function<void()>>> shows = {
        {"UILoading", UILoading::Show},       {"UIHome", UIHome::Show},
        {"UIGameplay", UIGameplay::Show},     {"UICleanlist", UICleanlist::Show},
        {"UISetting", UISetting::Show},       {"UIRateus", UIRateus::Show},
        {"UINoInternet", UINoInternet::Show}, {"UICheat", UICheat::Show},
    };
    for (const auto& [name, show] : shows) {
        SCOPED_TRACE(name);
        engine::Time::SetTimeScale(0.0f);
        show();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
    // One entry per screen: no show replaced another or listed itself twice.
    EXPECT_EQ(manager->dialogList.size(), shows.size());
}

TEST_F(Screens, TheManagersFirstRunOpensTheLoadingScreenCapsTheFrameRateAndResetsHomeShow) {
    // A nonzero value is stored first so that the reset can be seen; the -1 default below tells a
    // stored 0 from a missing key.
    store.SetInt("HomeShow", 5);
    MakeManager();
    Start();
    EXPECT_EQ(store.GetInt("HomeShow", -1), 0);
    EXPECT_TRUE(manager->isFisrtOpen);
    EXPECT_EQ(engine::AppSettings::TargetFrameRate(), 120);
    ASSERT_NE(UILoading::Instance(), nullptr);
    EXPECT_TRUE(manager->IsOpen(*UILoading::Instance()));
    EXPECT_EQ(OrderOf(UILoading::Instance()), 1);
}

// Asks for the instance before a manager exists and again after it is destroyed. Neither the early
// null nor the old pointer may stick, or the second manager would not be found.
TEST_F(Screens, TheManagerIsFoundOnceAndAgainAfterItWasDestroyed) {
    EXPECT_EQ(UIManager::Instance(), nullptr);
    MakeManager();
    EXPECT_EQ(UIManager::Instance(), manager);
    scene.DestroyImmediate(manager->gameObject());
    EXPECT_EQ(UIManager::Instance(), nullptr);
    UIManager& second = MakeManager();
    EXPECT_EQ(UIManager::Instance(), &second);
}

// Menus: none of the game's screens is one, but the stack works beneath the dialogs.
class LabMenu : public Menu<LabMenu> {};
class OverMenu : public Menu<OverMenu> {};

// Adds the Canvas before the menu component, since the sorting order lives there. The callback is
// captured by value because the prefab builds its tree later, when the menu is opened.
std::shared_ptr<engine::Prefab> MenuTemplate(const char* name, std::function<void(engine::GameObject&)> add) {
    return std::make_shared<engine::Prefab>(name, [add](engine::GameObject& root) {
        root.AddComponent<engine::Canvas>();
        add(root);
    });
}

// Opening the first menu pushes the gameplay dialog from 1 down to -99, and the menus then take
// the next orders up, -98 and -97. Only the top menu may close, and closing it switches the one
// beneath back on.
TEST_F(Screens, MenusStackBeneathTheDialogsAndSwitchTheOnesUnderneathOff) {
    MakeManager();
    manager->menus = {MenuTemplate("LabMenu", [](engine::GameObject& r) { r.AddComponent<LabMenu>(); }),
                      MenuTemplate("OverMenu", [](engine::GameObject& r) { r.AddComponent<OverMenu>(); })};
    UIGameplay* gameplay = UIGameplay::Open();
    LabMenu* lab = LabMenu::Open();
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->GetComponent<engine::Canvas>()->sortingOrder(), -98);
    EXPECT_EQ(OrderOf(gameplay), -99);
    EXPECT_TRUE(log.Contains("OpenMenu: LabMenu"));

    OverMenu* over = OverMenu::Open();
    EXPECT_EQ(over->GetComponent<engine::Canvas>()->sortingOrder(), -97);
    EXPECT_FALSE(lab->gameObject().activeSelf());

    // The refused close leaves the stack as it was, so OverMenu is still on top for the close that
    // follows.
    LabMenu::Close();  // not on top
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "LabMenu cannot be closed because it is not on top of stack"));
    OverMenu::Close();
    EXPECT_TRUE(lab->gameObject().activeSelf());
    ASSERT_EQ(manager->menuStack.size(), 1u);
    LabMenu::Close();
    EXPECT_TRUE(manager->menuStack.empty());
    // Calls the manager directly with the stack already empty, to reach the second refusal and its
    // different message.
    manager->CloseMenu(*lab);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "LabMenu cannot be closed because menu stack is empty"));
    // A dialog opened now goes above the order it was pushed down to.
    UIHome* home = UIHome::Open();
    EXPECT_EQ(OrderOf(home), 1);
}

}  // namespace
