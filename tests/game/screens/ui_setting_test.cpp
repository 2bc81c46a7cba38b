/*
 * Checks the settings popup: its sound, music and vibration switches, its store button and its way
 * back to play. When the popup is shown, each switch takes its state from the audio or vibration
 * manager; a tap flips that manager's flag, stores it, and then slides the knob and gives click
 * and haptic feedback. The tests compare four places that have to agree: the switch, the manager,
 * the store and the pictures. Slides and closing need frames, so Run() comes before their end
 * state is checked.
 */
#include "game/screens/ui_setting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/switch_on.hpp"
#include "tests/game/screens/popup_world.hpp"

namespace {

using screens_test::PopupWorld;

class Settings : public PopupWorld {
protected:
    // Searches inactive children too, and throws when the id is missing so that a test fails at
    // the lookup and not on a bad reference.
    switch_ON& Switch(UISetting& setting, int id) {
        for (switch_ON* s : setting.gameObject().GetComponentsInChildren<switch_ON>(true))
            if (s->id == id) return *s;
        throw std::logic_error("no switch of that id");
    }
    // The knob rests at x = 40 when on and at -40 when off; a value between them means it is still
    // sliding.
    static float KnobX(const switch_ON& s) { return s.icon->transform().localPosition().x; }
    static constexpr int kSound = 0;
    static constexpr int kMusic = 1;
    static constexpr int kVibration = 2;
};

TEST_F(Settings, EachSwitchShowsItsManagersStateWithoutVisibleTravel) {
    // Music is turned off before the popup is shown, so one switch has to differ from the other
    // two and a fixed default can't pass.
    audio->ToggleMusicStatus();
    UISetting::Show();
    UISetting& setting = *UISetting::Instance();
    switch_ON& sound = Switch(setting, kSound);
    switch_ON& music = Switch(setting, kMusic);
    EXPECT_EQ(sound.value, 40.0f) << "the travel comes from the knob's authored x of -40";
    EXPECT_TRUE(sound.isOn);
    EXPECT_FALSE(music.isOn);
    EXPECT_TRUE(Switch(setting, kVibration).isOn);
    EXPECT_EQ(sound.img->sprite().name(), "switch on");
    EXPECT_EQ(music.img->sprite().name(), "switch off");
    EXPECT_EQ(sound.icon->GetComponent<engine::Image>()->sprite().name(), "knob on");
    Frames(1);
    EXPECT_EQ(KnobX(sound), 40.0f) << "at the first tween step";
    EXPECT_EQ(KnobX(music), -40.0f);
}

// The toggle comes first: a switch turned off is silent at once, one turned on
// gives its feedback at once.
TEST_F(Settings, ATapFlipsAndStoresTheSwitchThenSlidesTheKnobAndPlaysTheFeedback) {
    UISetting& setting = Opened<UISetting>();
    switch_ON& sound = Switch(setting, kSound);
    ClearFeedback();
    TapOn(sound);
    EXPECT_FALSE(audio->isSoundEnabled);
    EXPECT_EQ(store.GetInt("isSoundEnabled", -1), 0);
    // Sound is already off when the click would play, so none is counted, while vibration is still
    // on and gives its one haptic.
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Haptics(), 1);
    // Read before the slide has ended: the knob has left 40 at most partway and reaches -40 only
    // after the run below.
    EXPECT_GT(KnobX(sound), -40.0f);
    Run(0.25);
    EXPECT_EQ(KnobX(sound), -40.0f);
    EXPECT_EQ(sound.img->sprite().name(), "switch off");

    switch_ON& vibration = Switch(setting, kVibration);
    ClearFeedback();
    TapOn(vibration);
    EXPECT_FALSE(vibrate->isVibrateEnabled);
    // The -1 default separates a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("isVibrateEnabled", -1), 0);
    EXPECT_EQ(Haptics(), 0);
    // The flip comes before the feedback, so the tap that turns vibration on is already felt: 0
    // haptics after the first tap, 1 after the second.
    TapOn(vibration);
    EXPECT_EQ(store.GetInt("isVibrateEnabled", -1), 1);
    EXPECT_EQ(Haptics(), 1);

    switch_ON& music = Switch(setting, kMusic);
    TapOn(music);
    EXPECT_FALSE(audio->isMusicEnabled);
    EXPECT_EQ(store.GetInt("isMusicEnabled", -1), 0);
    EXPECT_TRUE(manager->IsOpen(setting));
    EXPECT_FALSE(levels->isPlay) << "the switches leave the popup open";
}

TEST_F(Settings, ASwitchOfAnotherIdOnlySlidesToItsAuthoredStateAndGivesFeedback) {
    UISetting& setting = Opened<UISetting>();
    switch_ON& odd = Switch(setting, kSound);
    // No manager answers to id 3. The tap leaves isOn at false, slides the knob there from 40 to
    // -40 and writes nothing; click and haptic both come, as sound and vibration are still on.
    odd.id = 3;
    odd.isOn = false;
    ClearFeedback();
    TapOn(odd);
    Run(0.3);
    EXPECT_FALSE(odd.isOn);
    EXPECT_EQ(KnobX(odd), -40.0f);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Haptics(), 1);
    EXPECT_TRUE(audio->isSoundEnabled);
    EXPECT_FALSE(store.HasKey("isSoundEnabled"));
}

TEST_F(Settings, WithoutItsManagerASwitchKeepsWhatItShowsAndSaysSo) {
    UISetting& setting = Opened<UISetting>();
    // The popup has to be closed first, because a switch reads its manager when the popup is shown
    // again.
    UISetting::Hide();
    Run(0.4);
    engine::DestroyImmediate(vibrate->gameObject());
    switch_ON& vibration = Switch(setting, kVibration);
    // Vibration was on until now, so a false that survives the show proves the switch kept its own
    // state.
    vibration.isOn = false;
    UISetting::Show();
    EXPECT_FALSE(vibration.isOn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "switch_ON 2"));
    Run(0.4);
    // Drops the warning from the show, so the one found below must come from the tap.
    log.Clear();
    TapOn(vibration);
    EXPECT_FALSE(vibration.isOn);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "switch_ON 2"));
}

// Both pictures are optional: with them gone there is nothing to redraw or slide, but the flag
// still flips and is stored.
TEST_F(Settings, ASwitchWithoutItsPicturesStillFlips) {
    UISetting& setting = Opened<UISetting>();
    switch_ON& sound = Switch(setting, kSound);
    sound.img = nullptr;
    sound.icon = nullptr;
    TapOn(sound);
    Run(0.3);
    EXPECT_FALSE(sound.isOn);
    EXPECT_EQ(store.GetInt("isSoundEnabled", -1), 0);
}

TEST_F(Settings, TheStoreButtonOpensACheckedAddressAndLeavesThePopupOpen) {
    struct Case {
        const char* name;
        std::string address;
        bool opened;
    };
    // The accepted address goes first, as the warning check looks through the log and would find
    // one left by a refused address.
    for (const Case& c : {Case{"the template's address", ScreenTemplates::kSettingsStoreAddress, true},
                          Case{"empty", "", false}, Case{"a script", "javascript:alert(1)", false}}) {
        SCOPED_TRACE(c.name);
        UISetting& setting = Opened<UISetting>();
        setting.storeAddress = c.address;
        ClearFeedback();
        TapOn(*setting.btnPP);
        EXPECT_EQ(OpenedAddresses(),
                  c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "the settings' store button"), !c.opened);
        EXPECT_EQ(Clicks(), 1);
        // Opening the store from here leaves "noAdsFocus" unset, unlike a high rating in the
        // rating popup.
        EXPECT_FALSE(store.HasKey("noAdsFocus"));
        EXPECT_TRUE(manager->IsOpen(setting));
        EXPECT_FALSE(levels->isPlay);
        // Play stays paused after the store button and resumes only once the back button has
        // closed the popup.
        TapOn(*setting.btnBack);
        Run(0.4);
        EXPECT_FALSE(manager->IsOpen(setting));
        EXPECT_TRUE(levels->isPlay);
    }
}

}  // namespace
