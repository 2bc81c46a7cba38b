/*
 * Checks the bar at the top of the gameplay screen: its delayed fade, its home button, its three
 * popup buttons, and that nothing lies over them. The fixture opens the gameplay screen and starts
 * a stage, then each test drives the bar through its fade calls or button clicks. Tests step time
 * themselves with Run and Frames, so a check placed right after a call sees the state before
 * another frame has passed. Results are read from the screen manager, the level manager and the
 * recorded sounds and device calls.
 */
#include "game/screens/top_bar.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <variant>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace {

using screens_test::ScreenWorld;

// The top bar of the game's gameplay screen, over a level manager with a
// stage of vehicle 0 running.
class TopBarTest : public ScreenWorld {
protected:
    TopBarTest() {
        MakeManager();
        MakeLevels({2, 2});
        Start();
        UILoading::Hide();
        UIGameplay::Show();
        // The bar belongs to the gameplay screen, so it can be fetched only after that screen has
        // been shown.
        bar = UIGameplay::Instance()->topBar.get();
        levels->PlaytLevelStage(0, 0);
        // A stage appears half a second after it is asked for. Without this wait tempStage would
        // not yet hold the stage that the home tests switch off or destroy.
        Run(0.5);
    }

    engine::CanvasGroup& Group() const { return *bar->canvasGroup; }

    TopBar* bar = nullptr;
};

// Timeline of one fade-out: presses pass through at 0 s, alpha is still 1 at 0.5 s, between 0 and
// 1 at 0.75 s, and 0 at 1 s.
TEST_F(TopBarTest, FadeOutLetsPressesThroughAtOnceAndTurnsTransparentAfterAHalfSecondWait) {
    bar->FadeOut();
    EXPECT_FALSE(Group().blocksRaycasts());
    Run(0.5);
    EXPECT_EQ(Group().alpha(), 1.0f);
    Run(0.25);
    EXPECT_GT(Group().alpha(), 0.0f);
    EXPECT_LT(Group().alpha(), 1.0f);
    Run(0.25);
    EXPECT_EQ(Group().alpha(), 0.0f);

    bar->FadeIn();
    EXPECT_TRUE(Group().blocksRaycasts());
    Run(0.5);
    EXPECT_EQ(Group().alpha(), 1.0f);
}

TEST_F(TopBarTest, AFadeInWithinHalfASecondOfAFadeOutKeepsTheBarOpaqueThroughout) {
    // The gaps are whole numbers of frames at 64 a second: 0, 16 and 31. The last one stops a
    // single frame short of the 32 frames that the wait lasts.
    for (double gap : {0.0, 0.25, 0.484375}) {
        SCOPED_TRACE(gap);
        bar->FadeOut();
        for (int f = static_cast<int>(gap * 64); f > 0; --f) {
            Frames(1);
            EXPECT_FALSE(Group().blocksRaycasts());
            EXPECT_EQ(Group().alpha(), 1.0f);
        }
        bar->FadeIn();
        EXPECT_TRUE(Group().blocksRaycasts());
        // 96 frames are 1.5 s, longer than the wait and the fade together. A fade-out that
        // survived the fade-in would show up here as a drop in alpha.
        for (int f = 0; f < 96; ++f) {
            Frames(1);
            ASSERT_EQ(Group().alpha(), 1.0f) << "frame " << f;
        }
    }
}

TEST_F(TopBarTest, HomePassesTheHookFirstThenSwitchesTheStageOffClosesGameplayAndOpensHome) {
    CarStage* stage = levels->tempStage.get();
    ASSERT_NE(stage, nullptr);
    UIGameplay* gameplay = UIGameplay::Instance();
    struct AtHook {
        bool seen = false;
        bool gameplayOpen = false;
        bool stageOn = false;
        bool homeOpen = false;
    } atHook;
    // The log line marks the moment the hook is passed. The state is copied inside the sink
    // because Click has already swapped the screens by the time it returns.
    const int sink = engine::Log::AddSink([&](const engine::LogEntry& e) {
        if (e.text != "Interstitial not loaded") return;
        atHook = {true, manager->IsOpen(*gameplay), stage->gameObject().activeSelf(),
                  UIHome::Instance() != nullptr};
    });
    bar->_btnHome->Click();
    // The sink refers to locals of this test, so it has to be removed before they go out of scope.
    engine::Log::RemoveSink(sink);

    EXPECT_TRUE(atHook.seen);
    EXPECT_TRUE(atHook.gameplayOpen);
    EXPECT_TRUE(atHook.stageOn);
    EXPECT_FALSE(atHook.homeOpen);
    // All in the same frame as the press.
    EXPECT_FALSE(stage->gameObject().activeSelf());
    EXPECT_FALSE(manager->IsOpen(*gameplay));
    ASSERT_NE(UIHome::Instance(), nullptr);
    EXPECT_TRUE(manager->IsOpen(*UIHome::Instance()));

    // The stage waits switched off for the next start to destroy it.
    engine::Ref<CarStage> kept(stage);
    // The Ref turns false when its object is destroyed, while the raw stage pointer would dangle.
    // The full second shows that time alone does not destroy the stage; the start of vehicle 1
    // does.
    Run(1.0);
    EXPECT_TRUE(kept);
    levels->PlaytLevelStage(1, 0);
    Frames(1);
    EXPECT_FALSE(kept);
}

TEST_F(TopBarTest, HomeWithoutARunningStageOnlySwapsTheScreens) {
    engine::Destroy(levels->tempStage->gameObject());
    // Lets the destruction take effect, so that the click finds no running stage.
    Frames(1);
    bar->_btnHome->Click();
    EXPECT_FALSE(manager->IsOpen(*UIGameplay::Instance()));
    ASSERT_NE(UIHome::Instance(), nullptr);
    EXPECT_TRUE(manager->IsOpen(*UIHome::Instance()));
}

TEST_F(TopBarTest, TheHomeHandlerIsThereOnceForEveryTimeTheBarIsOn) {
    bar->_btnHome->Click();
    EXPECT_EQ(HookPasses(), 1);
    // The first round reopens the bar that the click closed, and the next two show it again
    // without a closing in between. If handlers piled up, the last click would pass the hook more
    // than once and the count would go beyond 2.
    for (int reopen = 0; reopen < 3; ++reopen) {
        UIHome::Hide();
        UIGameplay::Show();
        Frames(1);
    }
    bar->_btnHome->Click();
    EXPECT_EQ(HookPasses(), 2);
}

TEST_F(TopBarTest, TheHomeButtonPlaysNoClickAndNoHaptic) {
    // Both managers are present and a clip is assigned, because without them silence would prove
    // nothing.
    auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.audioSource = &audio.gameObject().AddComponent<engine::AudioSource>();
    audio.click = engine::AudioClip::Create("click", 0.1f);
    scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    Frames(1);
    engine::AudioLog::Of(scene).Clear();
    services.device.ClearCalls();
    bar->_btnHome->Click();
    EXPECT_TRUE(engine::AudioLog::Of(scene).plays().empty());
    EXPECT_TRUE(services.device.Calls().empty());
}

TEST_F(TopBarTest, ThePopupButtonsPlayTheClickAndItsHapticThenOpenTheirPopup) {
    auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.audioSource = &audio.gameObject().AddComponent<engine::AudioSource>();
    audio.click = engine::AudioClip::Create("click", 0.1f);
    scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    Frames(1);
    struct Case {
        const char* name;
        engine::Button* button;
        // A function rather than a pointer, so that the popup is looked up after the click has
        // opened it.
        std::function<DialogBase*()> popup;
    };
    const std::vector<Case> cases = {
        {"rating", bar->_btnRate.get(), [] { return UIRateus::Instance(); }},
        {"stage list", bar->_btnClearnList.get(), [] { return UICleanlist::Instance(); }},
        {"settings", bar->_btnSetting.get(), [] { return UISetting::Instance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioLog::Of(scene).Clear();
        services.device.ClearCalls();
        // Set anew for each case, because the popup before has switched it off. Otherwise the
        // check after the click would pass even if the button left play alone.
        levels->isPlay = true;
        c.button->Click();
        ASSERT_NE(c.popup(), nullptr);
        EXPECT_TRUE(manager->IsOpen(*c.popup()));
        EXPECT_FALSE(levels->isPlay);
        ASSERT_EQ(engine::AudioLog::Of(scene).plays().size(), 1u);
        EXPECT_EQ(engine::AudioLog::Of(scene).plays()[0].clip, "click");
        EXPECT_EQ(
            services.device.Commands(),
            (std::vector<services::DeviceCall>{services::HapticPlayed{services::HapticFeedback::Selection}}));
    }
}

// The progress bar waits out of sight over the top of the screen; the top
// bar's buttons under it must still take the player's taps.
TEST_F(TopBarTest, EveryButtonIsTheTopmostTargetWhereItLies) {
    engine::Screen::Set(1080, 1920);
    auto& events = scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    for (engine::Button* button :
         {bar->_btnHome.get(), bar->_btnSetting.get(), bar->_btnRate.get(), bar->_btnClearnList.get()}) {
        SCOPED_TRACE(button->gameObject().name());
        const auto hits =
            events.RaycastAll(button->GetComponent<engine::RectTransform>()->screenRect().center());
        ASSERT_FALSE(hits.empty());
        // The front hit is the one a tap reaches. Comparing object addresses also rules out a
        // child or a cover that merely lies at the same point.
        EXPECT_EQ(&hits.front()->gameObject(), &button->gameObject());
    }
}

}  // namespace
