/*
 * Presses a simulated pointer on a small box and counts the taps it reports and the clicks that
 * reach the audio log. A tap is raised by the press and not by the release, so a press and release
 * within one frame is enough and a long hold gives one tap. The box must be the collider hit under
 * the pointer. The camera used for that is looked up when the component is enabled, so it has to
 * be on by then.
 */
#include "game/tools/tarsk/tap_on_collider.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/core/audio_manager.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

// A 1 x 1 box at (2, 0) that taps, under the tool world's main camera, and the
// sound manager with its click clip.
class TarskTapTest : public tools_test::ToolWorld {
protected:
    TarskTapTest() {
        auto& audioObject = scene.CreateObject("AudioManager");
        audio = &audioObject.AddComponent<AudioManager>();
        // The click is heard through this source, so without it the sound cases would have nothing
        // to log.
        audio->audioSource = &audioObject.AddComponent<engine::AudioSource>();
        audio->click = engine::AudioClip::Create("click", 0.1f);
    }

    // Sets everything up while the object is off, then runs one frame after switching it on, so
    // that the box is in place before the first press.
    Tarsk::TapOnCollider& MakeTappable(bool clickSound = false) {
        auto& object = scene.CreateObject("Hood");
        object.SetActive(false);
        object.transform().SetPosition({2, 0, 0});
        object.AddComponent<engine::BoxCollider2D>();
        auto& tap = object.AddComponent<Tarsk::TapOnCollider>();
        tap._isClickSound = clickSound;
        tap.onTap.AddListener([this] { ++taps; }).Release();
        object.SetActive(true);
        Frames(1);
        return tap;
    }

    // Down and up within one frame, on the box unless told otherwise.
    void TapFrame(engine::Vector2 at = ScreenOf(2, 0)) {
        // Pressing and releasing before the frame runs means the component sees both at once, and
        // the tap must still come.
        input().Press(at);
        input().Release(at);
        Frames(1);
    }

    long Clicks() {
        const auto& plays = engine::AudioLog::Of(scene).plays();
        return std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "click"; });
    }

    AudioManager* audio = nullptr;
    int taps = 0;
};

TEST_F(TarskTapTest, APressOnItsColliderTapsWithTheClickOnlyWhenAskedAndSoundIsOn) {
    struct Case {
        bool clickSound;
        bool soundOn;
        long clicks;
    };
    // Sound needs both flags, the component's and the manager's, while the tap itself depends on
    // neither.
    for (Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        taps = 0;
        engine::AudioLog::Of(scene).Clear();
        audio->isSoundEnabled = c.soundOn;
        auto& tap = MakeTappable(c.clickSound);
        TapFrame();
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(Clicks(), c.clicks) << c.clickSound << c.soundOn;
        // Otherwise the boxes of the earlier cases would lie on the same spot and add their own
        // taps to the count.
        scene.DestroyImmediate(tap.gameObject());
    }
}

TEST_F(TarskTapTest, EveryPressTapsEvenOnConsecutiveFramesAndWithPlayOff) {
    MakeTappable();
    TapFrame();
    TapFrame();
    EXPECT_EQ(taps, 2) << "no cooldown";
    // Switches the level's play flag off; the press still has to tap.
    level->isPlay = false;
    TapFrame();
    EXPECT_EQ(taps, 3) << "no play gate";
}

TEST_F(TarskTapTest, NoTapWhenCoveredMissedOrHeld) {
    MakeTappable();
    auto& cover = scene.CreateObject("Cover");
    // Same place as the box but at depth -1, in front of it for the camera, so the press hits the
    // cover first.
    cover.transform().SetPosition({2, 0, -1});
    cover.AddComponent<engine::BoxCollider2D>();
    TapFrame();
    EXPECT_EQ(taps, 0) << "a collider lies over it";
    scene.DestroyImmediate(cover);

    // The box reaches from 1.5 to 2.5 in x, so a press at -2 is well clear of it.
    TapFrame(ScreenOf(-2, 0));
    EXPECT_EQ(taps, 0) << "missed";

    input().Press(ScreenOf(2, 0));
    // The button stays down for 30 frames; a component that looked at the held state would count
    // 30 taps.
    Frames(30);
    EXPECT_EQ(taps, 1) << "holding taps once";
}

TEST_F(TarskTapTest, TheMainCameraIsTakenAtEnableAndWithoutOneNothingTaps) {
    mainCamera->gameObject().SetActive(false);
    auto& tap = MakeTappable();
    // The camera is back before the press, so the tap can fail only because the component found
    // none when it was enabled.
    mainCamera->gameObject().SetActive(true);
    TapFrame();
    EXPECT_EQ(taps, 0);
    // Off and on repeats the lookup, which now finds the camera.
    tap.gameObject().SetActive(false);
    tap.gameObject().SetActive(true);
    TapFrame();
    EXPECT_EQ(taps, 1) << "the next enable found it";
}

}  // namespace
