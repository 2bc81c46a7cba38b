/*
 * Checks how long an AudioSource counts as playing and what the scene's AudioLog records of it. No
 * sound is listened to: the tests step the scene in frames of 1/64 s, ask isPlaying, and read the
 * log's entries back in order. Play sets the source's own clip going, while one-shots and clips at
 * a point are logged without affecting that state.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

namespace {

using engine::AudioClip;
using engine::AudioPlay;
using engine::AudioSource;

class AudioSources : public ::testing::Test {
protected:
    engine::Scene scene;
    AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    AudioClip clip = AudioClip::Create("drill", 0.5f);  // 32 frames of 1/64 s

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 64);
    }
};

TEST_F(AudioSources, PlaysUntilTheClipLengthHasPassedInRealTime) {
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 31 frames are 0.484 s, still inside the 0.5 s clip; frame 32 reaches its end exactly.
    Frames(31);
    EXPECT_TRUE(source.isPlaying());
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, TimeScaleZeroDoesNotHoldTheClip) {
    engine::Time::SetTimeScale(0);
    source.SetClip(clip);
    source.Play();
    // Scaled time stands still here, yet 32 unscaled frames make up the 0.5 s and end the clip.
    Frames(32);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, PlayRestartsAndStopOrLoopDecide) {
    source.SetClip(clip);
    source.Play();
    Frames(20);
    source.Play();
    // 40 frames have passed since the first Play, more than the clip's 32, but only 20 since the
    // second. Still playing therefore means that Play started over.
    Frames(20);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    source.SetLoop(true);
    source.Play();
    // 200 frames are more than six lengths of the clip, so only looping can keep it going.
    // Deactivating the object ends even a loop.
    Frames(200);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, EveryPlayIsRecordedInOrder) {
    source.SetClip(clip);
    // Muting does not keep a play out of the log; it is entered with its muted flag set.
    source.SetMute(true);
    source.gameObject().transform().SetPosition({1, 2, 3});
    source.Play();
    source.PlayOneShot(AudioClip::Create("click", 0.1f), 0.5f);
    // This static call has no source object, so the entry takes its position from the argument.
    AudioSource::PlayClipAtPoint(AudioClip::Create("boom", 1), {4, 5, 6});
    const auto& plays = engine::AudioLog::Of(scene).plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].kind, AudioPlay::Kind::Play);
    EXPECT_EQ(plays[0].clip, "drill");
    EXPECT_EQ(plays[0].source, "speaker");
    EXPECT_TRUE(plays[0].muted);
    EXPECT_EQ(plays[0].position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(plays[1].kind, AudioPlay::Kind::OneShot);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_EQ(plays[2].kind, AudioPlay::Kind::AtPoint);
    EXPECT_EQ(plays[2].position, engine::Vector3(4, 5, 6));
    // A one-shot is not the source's own clip.
    source.Stop();
    // This is the very clip set on the source, which shows that isPlaying follows how a clip was
    // started and not which clip it is.
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSources, AnInactiveSourcePlaysNothing) {
    source.SetClip(clip);
    source.gameObject().SetActive(false);
    // The capture must exist before Play, whose warning names the object. The refused play leaves
    // no entry in the audio log.
    engine::LogCapture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(engine::AudioLog::Of(scene).plays().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "speaker"));
}

}  // namespace
