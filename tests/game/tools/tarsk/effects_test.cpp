// The second family's small effects: spin, hover, follow, pulse and clip loop.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tools/tarsk/dash_line.hpp"
#include "game/tools/tarsk/fly_effect.hpp"
#include "game/tools/tarsk/follow_cam_main.hpp"
#include "game/tools/tarsk/in_out_effect.hpp"
#include "game/tools/tarsk/play_audio_sequece.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::kFrame;

// Seconds adds a half before the cast, so the division rounds to the nearest frame instead of
// cutting off: 0.25 s gives 16.5 and runs 16 frames, 2.5 s runs 160. A span that is no multiple of
// 1/64 s is rounded without notice.
class TarskEffectsTest : public tools_test::ToolWorld {
protected:
    // Whole frames of 1/64 s.
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
};

// --- DashLine --------------------------------------------------------------------

TEST_F(TarskEffectsTest, ADashLineSpinsHalfATurnPerPeriodAndGoesOffAtItsFirstTriggerContact) {
    // The fixed step is made as long as a frame, so that the single frame run after the finger
    // moves also brings the physics step that reports the contact.
    engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    auto& mark = scene.CreateObject("Dash line");
    mark.AddComponent<engine::BoxCollider2D>();
    mark.AddComponent<Tarsk::DashLine>();
    // The default period is 0.5 s for half a turn, which makes 90 degrees in each 0.25 s. The spin
    // is clockwise, so the angle read drops from 360: 270, 180, 90.
    struct Reading {
        double at;
        float z;  // as the transform reads it, 0 to 360
    };
    double elapsed = 0.0;
    for (Reading r : {Reading{0.25, 270}, Reading{0.5, 180}, Reading{0.75, 90}}) {
        // `at` counts from the start of the spin, so each pass runs just the part that has not
        // elapsed yet.
        Seconds(r.at - elapsed);
        elapsed = r.at;
        EXPECT_NEAR(mark.transform().eulerAngles().z, r.z, 1e-2) << r.at;
    }

    // Three units away the finger touches nothing. The two frames there show that a trigger merely
    // being in the scene does not switch the mark off.
    auto& finger = scene.CreateObject("Finger");
    finger.transform().SetPosition({3, 0, 0});
    finger.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    Frames(2);
    EXPECT_TRUE(mark.activeSelf());
    finger.transform().SetPosition({0.2f, 0, 0});
    Frames(1);
    EXPECT_FALSE(mark.activeSelf()) << "off at the fixed step where the contact begins";
}

TEST_F(TarskEffectsTest, ADashLineWithoutAPositivePeriodDoesNotSpinAndSaysSo) {
    auto& mark = scene.CreateObject("Dash line");
    // The object stays off until the period of zero is set, so that the first enable already sees
    // it.
    mark.SetActive(false);
    mark.AddComponent<Tarsk::DashLine>()._rotationSpeed = 0.0f;
    mark.SetActive(true);
    Seconds(0.5);
    EXPECT_NEAR(mark.transform().eulerAngles().z, 0.0f, 1e-4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gives no spin"));
}

// --- FlyEffect -------------------------------------------------------------------

TEST_F(TarskEffectsTest, AFlyEffectHoversAndARestartKillsTheTweensOfItsObject) {
    auto& arrow = scene.CreateObject("Arrow");
    arrow.SetActive(false);
    arrow.transform().SetLocalPosition({0, 1, 0});
    arrow.AddComponent<Tarsk::FlyEffect>();
    // This move is under way on the same transform before the effect is enabled. Left alive, it
    // would have carried x from 0 toward 5 by the reading at 2 s.
    engine::Tweens::MoveX(arrow.transform(), 5, 10);
    arrow.SetActive(true);
    // The hover rises by 0.1 in 2 s and takes another 2 s to come down, so 4 s bring it back to 1.
    Seconds(2.0);
    EXPECT_NEAR(arrow.transform().localPosition().y, 1.1f, 1e-5);
    EXPECT_NEAR(arrow.transform().localPosition().x, 0.0f, 1e-5) << "the earlier move was killed";
    Seconds(2.0);
    EXPECT_NEAR(arrow.transform().localPosition().y, 1.0f, 1e-5) << "and back";

    Seconds(1.0);  // halfway up (InOutQuad)
    EXPECT_NEAR(arrow.transform().localPosition().y, 1.05f, 1e-5);
    // Counted while a hover is running. The same number after off and on means the old tween ended
    // when the new one began; a leftover would make it one more.
    const std::size_t tweens = engine::Tweens::ActiveCount();
    arrow.SetActive(false);
    arrow.SetActive(true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweens) << "one hover";
    Seconds(2.0);
    // The restart came at 1.05, which is now the base, and the full rise of 0.1 is added to it:
    // 1.15. Restarting in mid-hover therefore shifts the path.
    EXPECT_NEAR(arrow.transform().localPosition().y, 1.15f, 1e-5)
        << "the new hover starts where the old stood";
}

// --- FollowCamMain -------------------------------------------------------------

TEST_F(TarskEffectsTest, AFollowCameraCopiesTheMainCameraEveryFrame) {
    auto& effects = scene.CreateObject("Effects camera");
    auto& own = effects.AddComponent<engine::Camera>();
    effects.AddComponent<Tarsk::FollowCamMain>();
    // The same component on an object with no camera to copy into: it has to stay at the origin
    // while the main camera moves.
    auto& bare = scene.CreateObject("No camera");
    bare.AddComponent<Tarsk::FollowCamMain>();
    // Two positions, because a copy made once at the start would pass with a single one. The sizes
    // come to 3 and -0.5, so the value is expected to arrive as it is, without a lower limit.
    for (float x : {1.0f, -2.5f}) {
        mainCamera->transform().SetPosition({x, 0.5f, -10});
        mainCamera->SetOrthographicSize(2.0f + x);
        Frames(1);
        tools_test::ExpectAt(own.transform().position(), {x, 0.5f, -10});
        EXPECT_FLOAT_EQ(own.orthographicSize(), 2.0f + x);
    }
    tools_test::ExpectAt(bare.transform().position(), {0, 0, 0});
}

// --- InOutEffect ----------------------------------------------------------------

TEST_F(TarskEffectsTest, AnInOutEffectPulsesBetweenPointFourAndItsOwnAlphaOnePulseAtATime) {
    // 0.6 s is no whole number of 1/64 s frames; steps of 0.3 s land on it.
    const auto halfPulse = [this] {
        scene.Step(0.3);
        scene.Step(0.3);
    };
    auto& mark = scene.CreateObject("Mark");
    mark.SetActive(false);
    auto& sprite = mark.AddComponent<engine::SpriteRenderer>();
    mark.AddComponent<Tarsk::InOutEffect>();
    // The low alpha is set by the enable itself, as no frame runs before the first reading. The
    // alpha the sprite had until then, 1, becomes the top of the pulse.
    mark.SetActive(true);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.4f);
    halfPulse();
    EXPECT_FLOAT_EQ(sprite.color().a, 1.0f);
    halfPulse();
    EXPECT_FLOAT_EQ(sprite.color().a, 0.4f);

    // Stops in the middle of a rise, where the alpha lies between 0.4 and 1. An effect that took
    // the current alpha as its top at every enable would then peak below 1.
    scene.Step(0.3);
    const std::size_t tweens = engine::Tweens::ActiveCount();
    mark.SetActive(false);
    mark.SetActive(true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweens) << "one pulse";
    EXPECT_FLOAT_EQ(sprite.color().a, 0.4f);
    halfPulse();
    EXPECT_FLOAT_EQ(sprite.color().a, 1.0f) << "the top stays the sprite's own alpha";
}

TEST_F(TarskEffectsTest, AnInOutEffectWithoutASpriteDoesNothing) {
    auto& mark = scene.CreateObject("Bare");
    auto& effect = mark.AddComponent<Tarsk::InOutEffect>();
    Frames(2);
    // The field stays empty when the object has no renderer, and the two frames before this show
    // that the effect runs without one.
    EXPECT_FALSE(effect.spriteRenderer);
}

// --- PlayAudioSequece ---------------------------------------------------------

class TarskClipLoopTest : public TarskEffectsTest {
protected:
    // Returns with the object still off, so that a test can read the clock first and then start
    // the loop by switching it on. Clips are named by their place in the list, from clip0.
    Tarsk::PlayAudioSequece& MakeLoop(const std::vector<float>& lengths) {
        object = &scene.CreateObject("Squeak");
        object->SetActive(false);
        // The source comes first, so that it is on when the loop's enable plays.
        auto& source = object->AddComponent<engine::AudioSource>();
        auto& loop = object->AddComponent<Tarsk::PlayAudioSequece>();
        loop.audioSource = &source;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            loop.audioClips.push_back(engine::AudioClip::Create("clip" + std::to_string(i), lengths[i]));
        return loop;
    }

    // (clip, seconds after `since`) of every play of the loop's source.
    std::vector<std::pair<std::string, double>> Plays(double since) {
        // Times are compared without a tolerance. That works because frames of 1/64 s are exact in
        // binary: 2.5 s is 160 frames with no rounding error.
        std::vector<std::pair<std::string, double>> out;
        for (const auto& p : engine::AudioLog::Of(scene).plays())
            if (p.source == "Squeak") out.emplace_back(p.clip, p.realTime - since);
        return out;
    }

    using Plays_ = std::vector<std::pair<std::string, double>>;
    // Null until MakeLoop has run; the tests switch the loop on and off through it.
    engine::GameObject* object = nullptr;
};

TEST_F(TarskClipLoopTest, PlaysEachClipForItsLengthWithHalfASecondBetweenAndStartsAnewAfterOffAndOn) {
    MakeLoop({2, 1, 3});
    // Read before the enable, because the first clip plays during the enable and has to come out
    // at 0.
    double start = engine::Time::unscaledTimeAsDouble();
    object->SetActive(true);
    // Each clip starts after the length of the one before plus 0.5 s: 0, then 2 + 0.5 = 2.5, then
    // 2.5 + 1 + 0.5 = 4, then 4 + 3 + 0.5 = 7.5. Eight seconds are enough to see the list wrap.
    Seconds(8.0);
    EXPECT_EQ(Plays(start), (Plays_{{"clip0", 0}, {"clip1", 2.5}, {"clip2", 4}, {"clip0", 7.5}}));

    object->SetActive(false);
    // Without this the plays of the first run would still be listed, with negative times against
    // the new start.
    engine::AudioLog::Of(scene).Clear();
    start = engine::Time::unscaledTimeAsDouble();
    object->SetActive(true);
    Seconds(3.0);
    EXPECT_EQ(Plays(start), (Plays_{{"clip0", 0}, {"clip1", 2.5}})) << "from the first clip again";
}

TEST_F(TarskClipLoopTest, StartLoopClipsAddsALoopSharingTheIndex) {
    auto& loop = MakeLoop({2, 1, 3});
    const double start = engine::Time::unscaledTimeAsDouble();
    object->SetActive(true);
    Seconds(1.0);
    // The second loop begins at 1 s, while the first still waits on clip0 and has not moved the
    // index, so clip0 plays again.
    loop.CallOperation("StartLoopClips");
    Seconds(2.0);
    EXPECT_EQ(Plays(start), (Plays_{{"clip0", 0}, {"clip0", 1}, {"clip1", 2.5}}));
    // The two plays of clip0 end at 2 s and 3 s. An index of 2 at 3 s shows that it moves when a
    // clip ends, before the half second, since the second loop plays next only at 3.5 s.
    EXPECT_EQ(loop.index, 2) << "both loops moved it on";
}

TEST_F(TarskClipLoopTest, AClipWithoutLengthWaitsOnlyTheHalfSecond) {
    MakeLoop({0, 1});
    const double start = engine::Time::unscaledTimeAsDouble();
    object->SetActive(true);
    // clip1 starts at 0.5 and lasts 1 s, and with the pause clip0 is due at exactly 2 s, the last
    // frame of this run.
    Seconds(2.0);
    EXPECT_EQ(Plays(start), (Plays_{{"clip0", 0}, {"clip1", 0.5}, {"clip0", 2}}));
}

TEST_F(TarskClipLoopTest, WithoutClipsOrASourceWarnsOnceAndLoopsNothing) {
    auto& loop = MakeLoop({});
    object->SetActive(true);
    // Two enables and one direct call give three chances to warn, and the count below allows one.
    // The source is set here; it is the clip list that is empty.
    object->SetActive(false);
    object->SetActive(true);
    loop.StartLoopClips();
    Seconds(1.0);
    EXPECT_EQ(log.Count("no audio source or no clips"), 1);
    EXPECT_TRUE(Plays(0).empty());
}

}  // namespace
