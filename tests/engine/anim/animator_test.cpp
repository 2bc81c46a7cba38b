/*
 * Steps a scene by exact fractions of a second and checks when an Animator passes the timed events
 * of its states, and what those events call. An event names an operation; components on the
 * animator's object register operations under such names, and here they write to a log that the
 * tests compare. Playing, replaying, looping, disabling and switching states from within an event
 * are each covered by counting frames. The older Animation component, which plays clips without
 * states, is checked through the same scene.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace {

using engine::AnimationClip;
using engine::Animator;
using Log = std::vector<std::string>;

constexpr double kFrame = 1.0 / 64;

// Receives the events. An event finds its operation by the registered string, so the names here
// must match those in the states below.
class Relay : public engine::Component {
public:
    // Borrowed from the fixture and null until it is set, so it must be assigned before an event
    // or a call by name reaches this component.
    Log* log = nullptr;
    Relay() {
        RegisterOperation("Ping", &Relay::Ping);
        RegisterOperation("Say", &Relay::Say);
    }
    // The frame number goes into the entry, which lets a test check when an event fired as well as
    // that it did.
    void Ping() { log->push_back("Ping@" + std::to_string(engine::Time::frameCount())); }
    void Say(std::string what) { log->push_back(what); }
};

// Members are initialised in the order they are declared, and the later ones use the earlier: the
// rig needs the scene, and the relay needs the rig and the log.
class Animators : public ::testing::Test {
protected:
    engine::Scene scene;
    Log log;
    engine::GameObject& rig = scene.CreateObject("rig");
    // A reference member must be bound at once, so the lambda is called on the spot to add the
    // relay and hand it the log in one initialiser.
    Relay& relay = [this]() -> Relay& {
        auto& r = rig.AddComponent<Relay>();
        r.log = &log;
        return r;
    }();
    Animator& animator = rig.AddComponent<Animator>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(Animators, AnEventFiresOncePerPassThroughItsTime) {
    // 0.25 s is exactly frame 16 from the start.
    animator.AddState({"screw", 1.0f, false, {{0.25f, "Ping"}}});
    animator.Play("screw");
    // Fifteen frames are 0.234 s, just short of the event; the sixteenth lands on 0.25 s exactly
    // and must count as passing it.
    Frames(15);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"Ping@16"}));
    // 116 frames in all are about 1.8 s, well past the 1 s length, so a state that does not loop
    // has finished and has not wrapped round to the event again.
    Frames(100);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(animator.IsStateFinished());
}

TEST_F(Animators, PlayingAgainRestartsAndPassesTheEventAgain) {
    animator.AddState({"screw", 1.0f, false, {{0.25f, "Ping"}}});
    animator.Play("screw");
    // The first pass meets the event at frame 16 and goes on to 20. The second starts from zero
    // there, so its event comes at 20 + 16 = 36.
    Frames(20);
    animator.Play("screw");
    EXPECT_EQ(animator.currentTime(), 0.0f);
    Frames(16);
    EXPECT_EQ(log, (Log{"Ping@16", "Ping@36"}));
}

TEST_F(Animators, LoopingStatesPassEachEventOncePerCycleEvenInOneLargeStep) {
    animator.AddState(
        {"spin", 0.5f, true, {{0.0f, "Say", std::string("start")}, {0.25f, "Say", std::string("mid")}}});
    animator.Play("spin");
    scene.Step(1.2);  // cycles begin at 0, 0.5 and 1.0
    // The step passes 0, 0.25, 0.5, 0.75 and 1.0 in that order. The next event would be at 1.25,
    // beyond the 1.2 s stepped.
    EXPECT_EQ(log, (Log{"start", "mid", "start", "mid", "start"}));
}

TEST_F(Animators, NothingAdvancesOrFiresWhileDisabledOrInactive) {
    animator.AddState({"screw", 1.0f, false, {{0.25f, "Ping"}}});
    animator.Play("screw");
    Frames(8);
    animator.SetEnabled(false);
    Frames(40);
    EXPECT_TRUE(log.empty());
    // Eight frames of 1/64 s ran before the switch-off, and the 40 after it added nothing.
    EXPECT_FLOAT_EQ(animator.currentTime(), 0.125f);

    animator.SetEnabled(true);  // without a default state, switching on stops the state
    EXPECT_EQ(animator.currentState(), "");
    animator.Play("screw");
    Frames(8);
    rig.SetActive(false);
    Frames(40);
    EXPECT_TRUE(log.empty());

    rig.SetActive(true);
    animator.Play("screw");
    Frames(16);
    // The frame count runs on while the animator stands still: 8 + 40 + 8 + 40 + 16 = 112. Neither
    // earlier pass got beyond 0.125 s, so this is the only Ping.
    EXPECT_EQ(log, (Log{"Ping@112"}));
}

TEST_F(Animators, TheDefaultStateStartsOverOnEveryEnable) {
    animator.AddState({"idle", 1.0f, false, {{0.0f, "Say", std::string("idle")}}});
    animator.SetDefaultState("idle");
    rig.SetActive(false);
    rig.SetActive(true);
    // The event sits at time 0, so one frame after a start is enough to pass it, and the two log
    // entries stand for the two starts.
    Frames(1);
    rig.SetActive(false);
    rig.SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (Log{"idle", "idle"}));
}

TEST_F(Animators, UnknownStatesChangeNothingAndWarn) {
    animator.AddState({"tyreOut", 2.0f});
    animator.Play("tyreOut");
    engine::LogCapture capture;
    animator.Play("tyreIn");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "tyreIn"));
    // A failed Play leaves the running state in place. Asking for the length of an unknown clip
    // gives 0 and not an error, so a caller that waits for that length would not wait at all.
    EXPECT_EQ(animator.currentState(), "tyreOut");
    EXPECT_FLOAT_EQ(animator.GetClipLength("tyreOut"), 2.0f);
    EXPECT_FLOAT_EQ(animator.GetClipLength("missing"), 0.0f);
}

TEST_F(Animators, ALaterClipOfTheSameNameReplacesTheEarlierOne) {
    animator.AddState({"tyreOut", 2.0f});
    animator.AddState({"tyreIn", 1.0f});
    animator.AddState({"tyreOut", 0.5f});
    EXPECT_FLOAT_EQ(animator.GetClipLength("tyreOut"), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetClipLength("tyreIn"), 1.0f);

    auto& anim = scene.CreateObject("bug").AddComponent<engine::Animation>();
    anim.AddClip({"crawl", 0.5f});
    anim.AddClip({"crawl", 2.0f});
    EXPECT_EQ(anim.clipCount(), 1u);
    ASSERT_TRUE(anim.Play("crawl"));
    Frames(64);  // one second: past the first clip's end, not the second's
    EXPECT_TRUE(anim.IsPlaying("crawl"));
}

TEST_F(Animators, AnEventThatPlaysAnotherStateEndsTheOldPass) {
    class Switcher : public engine::Component {
    public:
        Animator* animator = nullptr;
        Switcher() { RegisterOperation("Next", &Switcher::Next); }
        void Next() { animator->Play("second"); }
    };
    rig.AddComponent<Switcher>().animator = &animator;
    animator.AddState({"first", 1.0f, false, {{0.1f, "Next"}, {0.2f, "Say", std::string("late")}}});
    animator.AddState({"second", 1.0f});
    animator.Play("first");
    // One step covers both events. The first switches the state, so the second, at 0.2 s, must be
    // dropped although the step reaches past it.
    scene.Step(0.5);
    EXPECT_EQ(animator.currentState(), "second");
    EXPECT_TRUE(log.empty());
}

TEST_F(Animators, AClipCarriedByAnEventReachesAnOperationTakingAClipAndAnythingElseIsNoClip) {
    class Speaker : public engine::Component {
    public:
        std::vector<engine::AudioClip> heard;
        Speaker() { RegisterOperation("PlayAudio", &Speaker::PlayAudio); }
        void PlayAudio(const engine::AudioClip& clip) { heard.push_back(clip); }
    };
    auto& speaker = rig.AddComponent<Speaker>();
    const engine::AudioClip horn = engine::AudioClip::Create("horn", 0.5f);
    // Four events call the operation that takes a clip, carrying a clip, nothing, a number and a
    // text in turn. The fifth hands a clip to the operation that takes text.
    animator.AddState({"arrive",
                       1.0f,
                       false,
                       {{0.1f, "PlayAudio", horn},
                        {0.2f, "PlayAudio"},
                        {0.3f, "PlayAudio", 3},
                        {0.4f, "PlayAudio", std::string("horn")},
                        {0.5f, "Say", horn}}});
    animator.Play("arrive");
    Frames(64);
    ASSERT_EQ(speaker.heard.size(), 4u);
    EXPECT_EQ(speaker.heard[0], horn);
    EXPECT_EQ(speaker.heard[0].name(), "horn");
    // A payload of the wrong type does not cancel the call: the operation still runs, with a clip
    // that tests false.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(speaker.heard[i]) << "event " << i;
    EXPECT_EQ(log, (Log{""})) << "a text operation given a clip gets no text";

    // A call by name carries the clip the same way.
    EXPECT_TRUE(rig.CallOperation("PlayAudio", horn));
    EXPECT_EQ(speaker.heard.back(), horn);
}

TEST_F(Animators, AnEventNoComponentTakesIsReportedAndTheStateGoesOn) {
    animator.AddState({"screw", 1.0f, false, {{0.25f, "Unscrew"}, {0.5f, "Ping"}}});
    animator.Play("screw");
    engine::LogCapture capture;
    Frames(32);
    // 32 frames are 0.5 s, so both events are passed. The unknown operation is reported once, and
    // the later Ping still fires on time.
    EXPECT_EQ(capture.Count("Unscrew"), 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Unscrew"));
    EXPECT_EQ(log, (Log{"Ping@32"}));
}

TEST_F(Animators, LegacyAnimationPlaysItsDefaultOrANamedClip) {
    auto& anim = scene.CreateObject("bug").AddComponent<engine::Animation>();
    // There is no clip yet, so there is no default to play and the call returns false. The first
    // clip added then becomes the default.
    EXPECT_FALSE(anim.Play());
    anim.AddClip({"crawl", 0.5f});
    anim.AddClip({"fall", 1.0f});
    EXPECT_EQ(anim.defaultClip(), "crawl");
    EXPECT_TRUE(anim.HasClip("fall"));
    EXPECT_TRUE(anim.Play());
    EXPECT_TRUE(anim.IsPlaying("crawl"));
    Frames(32);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(anim.Play("fall"));
    anim.SetEnabled(false);
    // 100 frames are about 1.6 s, longer than the 1 s clip, so it can only still be playing if its
    // time stood still. Automatic play is switched off before enabling so that the clip found is
    // the one held over, not a newly started one.
    Frames(100);
    anim.SetPlayAutomatically(false);
    anim.SetEnabled(true);
    EXPECT_TRUE(anim.IsPlaying("fall"));  // frozen while disabled
}

}  // namespace
