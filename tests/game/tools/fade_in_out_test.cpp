/*
 * Runs panel fades at 64 frames a second and samples place, opacity, tilt and clips at chosen
 * moments. Make builds the panel, a fade is started, and To steps the frames up to a time counted
 * from that start. A fade-in goes across and then up; a fade-out goes down, then across, and
 * switches the object off. Several checks come in pairs, one frame before an event and on it, to
 * pin the exact frame.
 */
#include "game/tools/fade_in_out.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_log.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/game/tools/sound_world.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::AddAudioManager;
using tools_test::ToolWorld;

// A panel resting at (1, 2), with the default offset (10.5, 2.5) and legs of
// 0.75 s: hidden at (-9.5, -0.5). The sound manager plays its clips.
class FadeInOutTest : public ToolWorld {
protected:
    FadeInOutTest() { AddAudioManager(scene, true); }

    FadeInOut& Make(bool withRenderer = true, bool autoFadeIn = false) {
        auto& object = scene.CreateObject("Panel");
        // Off during set-up, so that the resting place, clip and autoFadeIn are there before the
        // component is first enabled. With autoFadeIn, switching the object on already starts the
        // fade.
        object.SetActive(false);
        object.transform().SetPosition({1, 2, 0});
        if (withRenderer) renderer = &object.AddComponent<engine::SpriteRenderer>();
        FadeInOut& fade = object.AddComponent<FadeInOut>();
        fade.audioClip = engine::AudioClip::Create("whoosh", 0.3f);
        fade.autoFadeIn = autoFadeIn;
        object.SetActive(true);
        return fade;
    }

    // Needs the renderer, so a panel made without one has to be read through its own transform.
    engine::Vector3 At() const { return renderer->transform().position(); }
    float Alpha() const { return renderer->color().a; }
    // Signed, so a tilt of 355 degrees reads as -5.
    float Tilt() const { return engine::Mathf::DeltaAngle(0.0f, renderer->transform().eulerAngles().z); }
    int Clips() { return static_cast<int>(engine::AudioLog::Of(scene).plays().size()); }

    // Runs to `seconds` after the start of the test's fade.
    void To(double seconds) {
        // To(0.75) is frame 48, and To(1.125) after it runs 24 more. Times must not go down within
        // a test, and frames run directly through Frames are not counted.
        const int frame = static_cast<int>(std::lround(seconds * 64));
        Frames(frame - frames_);
        frames_ = frame;
    }

    engine::SpriteRenderer* renderer = nullptr;

private:
    int frames_ = 0;
};

TEST_F(FadeInOutTest, AFadeInComesAcrossFadingInThenUpWithAWobbleAndItsClip) {
    FadeInOut& fade = Make();
    fade.FadeIn();
    EXPECT_NEAR(At().x, -9.5f, 1e-4f);
    EXPECT_NEAR(At().y, -0.5f, 1e-4f);
    EXPECT_EQ(Alpha(), 0.0f);
    To(0.75);
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    EXPECT_NEAR(At().y, -0.5f, 1e-4f) << "up only after across";
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
    To(1.125);
    EXPECT_EQ(Tilt(), 0.0f) << "the wobble waits half a leg";
    To(1.25);
    EXPECT_NE(Tilt(), 0.0f);
    EXPECT_LE(std::abs(Tilt()), 5.0f);
    To(1.5 - 1.0 / 64);
    EXPECT_EQ(Clips(), 0);
    To(1.5);
    EXPECT_NEAR(At().y, 2.0f, 1e-4f);
    EXPECT_EQ(Clips(), 1);
    To(1.625);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-4f) << "the wobble ends where it began";
}

TEST_F(FadeInOutTest, AFadeOutGoesDownThenAcrossFadingAwayAndSwitchesOff) {
    FadeInOut& fade = Make();
    fade.FadeOut();
    EXPECT_EQ(Clips(), 1) << "the clip plays at once";
    To(0.25);
    EXPECT_NE(Tilt(), 0.0f) << "the wobble starts at once";
    To(0.75);
    EXPECT_NEAR(At().y, -0.5f, 1e-4f);
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    EXPECT_EQ(Alpha(), 1.0f);
    To(1.3125 - 1.0 / 64);
    EXPECT_GT(Alpha(), 0.0f);
    // The fading takes three quarters of the across leg, 0.75 + 0.5625 = 1.3125, so the panel is
    // invisible before it stops moving.
    To(1.3125);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-6f);
    To(1.5 - 1.0 / 64);
    EXPECT_TRUE(fade.gameObject().activeSelf());
    To(1.5);
    EXPECT_NEAR(At().x, -9.5f, 1e-4f);
    EXPECT_FALSE(fade.gameObject().activeSelf());
}

TEST_F(FadeInOutTest, ARewardComesInWithoutTheWobble) {
    FadeInOut& fade = Make();
    fade.isReward = true;
    fade.FadeIn();
    // Covers the span from 1.125 to 1.625 in which an ordinary fade-in wobbles.
    for (double at = 1.0; at <= 1.75; at += 0.125) {
        To(at);
        EXPECT_EQ(Tilt(), 0.0f) << at;
    }
}

TEST_F(FadeInOutTest, SwitchedOnAgainAfterAFadeOutItFadesBackInFromTheHiddenPlace) {
    FadeInOut& fade = Make(true, true);
    To(1.75);
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    fade.FadeOut();
    Frames(100);
    ASSERT_FALSE(fade.gameObject().activeSelf());
    fade.gameObject().SetActive(true);
    EXPECT_NEAR(At().x, -9.5f, 1e-4f);
    EXPECT_NEAR(At().y, -0.5f, 1e-4f);
    EXPECT_EQ(Alpha(), 0.0f);
    Frames(96);
    // The resting place has to survive the fade-out. Taking it anew at this enable would make the
    // hidden place the goal.
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    EXPECT_NEAR(At().y, 2.0f, 1e-4f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
}

TEST_F(FadeInOutTest, TheLastFadeWins) {
    FadeInOut& fade = Make();
    fade.FadeIn();
    To(0.5);
    fade.FadeOut();
    EXPECT_EQ(Clips(), 1);
    // The fade-out began at 0.5 and takes 1.5 s. The fade-in would have played its clip at 1.5,
    // within this stretch.
    To(2.0);
    EXPECT_FALSE(fade.gameObject().activeSelf());
    EXPECT_NEAR(At().x, -9.5f, 1e-4f) << "nothing of the fade-in moved it after";
    EXPECT_NEAR(Alpha(), 0.0f, 1e-6f);
    EXPECT_EQ(Clips(), 1) << "the fade-in's clip never came";
}

TEST_F(FadeInOutTest, WithoutARendererItStillMovesAndSaysSo) {
    FadeInOut& fade = Make(false);
    fade.FadeIn();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no sprite renderer"));
    Frames(96);
    EXPECT_NEAR(fade.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(fade.transform().position().y, 2.0f, 1e-4f);
}

TEST_F(FadeInOutTest, WithLegsOfNoLengthTheMovesEndAtTheFirstUpdate) {
    FadeInOut& fade = Make();
    fade.speed = 0.0f;
    fade.FadeIn();
    Frames(1);
    EXPECT_NEAR(At().x, 1.0f, 1e-4f);
    EXPECT_NEAR(At().y, 2.0f, 1e-4f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(Clips(), 1);
}

}  // namespace
