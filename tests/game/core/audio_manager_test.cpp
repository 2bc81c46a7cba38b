/*
 * Checks that the audio manager takes its sound and music switches from stored preferences, writes
 * them back when toggled, and applies them to one-shot clips, music and listening sources. Make
 * builds a manager with its sources and clips and steps the scene once, after which the music is
 * playing if its switch is on. Results are read from the sources themselves and from the scene's
 * audio log. Stored switches have to be written before the manager is made.
 */
#include "game/core/audio_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/core/scene.hpp"
#include "engine/random/random.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/button.hpp"
#include "game/core/audio_source_controller.hpp"
#include "game/core/btn_click_sound.hpp"
#include "game/core/vibrate_manager.hpp"
#include "services/stand_in_services.hpp"

namespace {

constexpr double kFrame = 1.0 / 64;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() { engine::Prefs::Use(store); }
    // Runs before the members are destroyed, so the preferences let go of the store while it still
    // exists.
    ~AudioManagerTest() override { engine::Prefs::Release(store); }

    AudioManager& Make(std::vector<engine::AudioClip> home = {engine::AudioClip::Create("home", 30)}) {
        auto& object = scene.CreateObject("AudioManager");
        auto& m = object.AddComponent<AudioManager>();
        m.audioSource = &object.AddComponent<engine::AudioSource>();
        m.musicSource = &object.CreateChild("Music").AddComponent<engine::AudioSource>();
        m.click = engine::AudioClip::Create("click", 0.1f);
        m.homeMusic = std::move(home);
        // The sources and clips are assigned before this first step, so they are in place when the
        // manager starts its music.
        scene.Step(kFrame);
        return m;
    }

    // Counts logged plays by clip name, whichever source played them; two clips sharing a name
    // would be counted together.
    int OneShots(const engine::AudioClip& clip) {
        int n = 0;
        for (const auto& p : engine::AudioLog::Of(scene).plays())
            if (p.clip == clip.name()) ++n;
        return n;
    }

    // Members are destroyed in reverse order, so the store outlives the scene, and the scene
    // outlives the services built on it.
    engine::MemoryKeyValueStore store;
    engine::Scene scene;
    services::StandInServices services{scene};
};

// An absent switch means on, but a stored value must be exactly 1: a stored 2 reads as off, just
// as 0 does.
TEST_F(AudioManagerTest, SwitchesDefaultOnAndReadOnlyOneAsOn) {
    struct Case {
        int stored;  // -1: absent
        bool on;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        store.DeleteAll();
        if (c.stored >= 0) {
            store.SetInt("isSoundEnabled", c.stored);
            store.SetInt("isMusicEnabled", c.stored);
        }
        auto& m = Make();
        EXPECT_EQ(m.isSoundEnabled, c.on) << c.stored;
        EXPECT_EQ(m.isMusicEnabled, c.on) << c.stored;
        EXPECT_EQ(m.musicSource->isPlaying(), c.on) << c.stored;
    }
}

TEST_F(AudioManagerTest, ClipsPlayOnlyWhileSoundIsOnAndTogglesAreStored) {
    auto& m = Make();
    m.Play(m.click);
    EXPECT_EQ(OneShots(m.click), 1);
    EXPECT_FALSE(m.ToggleSoundStatus());
    EXPECT_EQ(store.GetInt("isSoundEnabled"), 0);
    m.Play(m.click);
    EXPECT_EQ(OneShots(m.click), 1);

    // Store and field both start from something other than 1. The toggle must turn the music on,
    // return the new state and replace the stored 2 with 1.
    store.SetInt("isMusicEnabled", 2);
    m.isMusicEnabled = false;
    EXPECT_TRUE(m.ToggleMusicStatus());
    EXPECT_EQ(store.GetInt("isMusicEnabled"), 1);
    EXPECT_TRUE(m.musicSource->isPlaying());
    EXPECT_FALSE(m.ToggleMusicStatus());
    EXPECT_FALSE(m.musicSource->isPlaying());
}

// With more than one clip the pick leaves out the last: {a, b} gives a each time, {a, b, c} gives
// a or b. A single clip is still played.
TEST_F(AudioManagerTest, HomeMusicNeverPicksTheLastClipOfALongerList) {
    const auto a = engine::AudioClip::Create("a", 30), b = engine::AudioClip::Create("b", 30),
               c = engine::AudioClip::Create("c", 30);
    struct Case {
        std::vector<engine::AudioClip> clips;
        std::vector<engine::AudioClip> allowed;
    };
    for (const Case& k : {Case{{a}, {a}}, Case{{a, b}, {a}}, Case{{a, b, c}, {a, b}}}) {
        auto& m = Make(k.clips);
        // The pick is random, hence the repeats: if c had an even one-in-three chance, 50 draws
        // would miss it about twice in a billion runs.
        for (int i = 0; i < 50; ++i) {
            m.PlayMusicHome();
            EXPECT_NE(std::find(k.allowed.begin(), k.allowed.end(), m.musicSource->clip()), k.allowed.end());
            EXPECT_TRUE(m.musicSource->loop());
        }
    }
}

// Make leaves the home music playing, so silence here also means that the home clip was stopped
// and does not run on under the gameplay.
TEST_F(AudioManagerTest, GameplayMusicWithNoClipsPlaysNothing) {
    auto& m = Make();
    m.PlayMusicGamePlay();
    EXPECT_FALSE(m.musicSource->isPlaying());
}

TEST_F(AudioManagerTest, ListeningSourcesFollowTheSoundSwitch) {
    auto& m = Make();
    auto& object = scene.CreateObject("Engine hum");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Create("hum", 10));
    object.AddComponent<AudioSourceController>();
    EXPECT_TRUE(source.isPlaying());
    m.ToggleSoundStatus();
    EXPECT_TRUE(source.mute());
    EXPECT_TRUE(source.isPlaying()) << "muted, not stopped";
    // Stopped by hand, so that playing after the next toggle can only come from the controller
    // starting it again.
    source.Stop();
    m.ToggleSoundStatus();
    EXPECT_FALSE(source.mute());
    EXPECT_TRUE(source.isPlaying()) << "an auto-play source starts again";
}

// The scene makes its objects in whatever order its data lists them: a source
// switched on before the manager has started must already hear the stored switch.
TEST_F(AudioManagerTest, CreationOrderNeverLetsAListeningSourcePlayUnmuted) {
    struct Case {
        const char* name;
        bool managerFirst;
        int stored;
        bool heard;
    };
    for (const Case& c :
         {Case{"manager first, sound off", true, 0, false}, Case{"source first, sound off", false, 0, false},
          Case{"manager first, sound on", true, 1, true}, Case{"source first, sound on", false, 1, true}}) {
        SCOPED_TRACE(c.name);
        // A scene per case keeps the log and the manager of one case away from the next.
        engine::Scene local;
        store.DeleteAll();
        store.SetInt("isSoundEnabled", c.stored);
        auto addManager = [&] {
            auto& object = local.CreateObject("AudioManager");
            // Only audioSource is set, so the manager also has to start without a music source or
            // clips.
            object.AddComponent<AudioManager>().audioSource = &object.AddComponent<engine::AudioSource>();
        };
        auto addSource = [&] {
            auto& object = local.CreateObject("Engine hum");
            object.AddComponent<engine::AudioSource>().SetClip(engine::AudioClip::Create("hum", 10));
            object.AddComponent<AudioSourceController>();
        };
        if (c.managerFirst) addManager();
        addSource();
        if (!c.managerFirst) addManager();
        local.Step(kFrame);

        int unmuted = 0;
        // Adds 1 for each "hum" play logged as unmuted; one that began muted is allowed and not
        // counted.
        for (const auto& play : engine::AudioLog::Of(local).plays())
            unmuted += play.clip == "hum" && !play.muted;
        EXPECT_EQ(unmuted > 0, c.heard);
        EXPECT_EQ(AudioManager::Instance()->isSoundEnabled, c.heard);
    }
}

TEST_F(AudioManagerTest, AClickSoundButtonPlaysTheClickAndTheClickHaptic) {
    auto& m = Make();
    scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    auto& object = scene.CreateObject("Button");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<BtnClickSound>();
    // Lets the new components start before the click, so that the button's sound listener is in
    // place.
    scene.Step(kFrame);
    button.Click();
    EXPECT_EQ(OneShots(m.click), 1);
    EXPECT_EQ(services.device.Commands().size(), 1u);
}

}  // namespace
