/*
 * Checks when tweens start, loop, complete and stop, and which clock they follow. Tweens write
 * into locals or transforms, the scene is stepped by a chosen time, and values and callback counts
 * are compared with results worked out by hand. Most durations are binary fractions that fit whole
 * frames of 1/64 s, so summing many steps adds no rounding error. Time scale and default ease are
 * set through static calls and so reach beyond the tween at hand.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tween_test::kFrame;
using tween_test::TweenTest;

// Passed by reference into callbacks, so an instance must outlive the tween that counts into it.
struct Counts {
    int starts = 0;
    int loops = 0;
    int completes = 0;
};

// A linear value tween from 0 to 1 that counts its callbacks.
Tween Counted(float& value, Counts& counts, double duration) {
    // `value` and `counts` are captured by reference and must stay alive while the tween can still
    // run. Callers start `value` at -1, outside the 0 to 1 range, so that a setter that never ran
    // can be told from one that wrote 0.
    return Tweens::Value(0.0f, 1.0f, duration, [&value](float v) { value = v; })
        .SetEase(Ease::Linear)
        .OnStart([&counts] { ++counts.starts; })
        .OnLoopComplete([&counts] { ++counts.loops; })
        .OnComplete([&counts] { ++counts.completes; });
}

// One row of input and expected outcome: `value`, `loopCount` and `completes` are what must hold
// after `runFor` seconds. `name` becomes part of the test name, so it has to be unique and free of
// spaces.
struct LoopCase {
    const char* name;
    double duration;
    int loops;
    LoopType type;
    double runFor;
    float value;
    int loopCount;
    int completes;
};

class LoopKinds : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// Splitting the same time into frames or taking it in one step must make no difference to the
// value or the number of callbacks, even when the single step crosses several loops.
TEST_P(LoopKinds, ManySmallStepsAndOneHugeStepEndAlike) {
    const LoopCase& c = GetParam();
    float small = -1, huge = -1;
    Counts smallCounts, hugeCounts;
    Counted(small, smallCounts, c.duration).SetLoops(c.loops, c.type);
    Run(c.runFor);
    engine::Scene other;  // a second scene: one step of the whole time
    // Made once `other` exists, so that stepping `other` drives it. `small` is checked after that
    // step as well, which would show up an endless first tween being advanced by the wrong scene.
    Counted(huge, hugeCounts, c.duration).SetLoops(c.loops, c.type);
    other.Step(c.runFor);

    EXPECT_FLOAT_EQ(small, c.value);
    EXPECT_FLOAT_EQ(huge, c.value);
    EXPECT_EQ(smallCounts.loops, c.loopCount);
    EXPECT_EQ(hugeCounts.loops, c.loopCount);
    EXPECT_EQ(smallCounts.completes, c.completes);
    EXPECT_EQ(hugeCounts.completes, c.completes);
    EXPECT_EQ(smallCounts.starts, 1);
    EXPECT_EQ(hugeCounts.starts, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, LoopKinds,
    ::testing::Values(LoopCase{"Once", 0.25, 1, LoopType::Restart, 1.0, 1.0f, 1, 1},
                      LoopCase{"RestartThree", 0.25, 3, LoopType::Restart, 1.0, 1.0f, 3, 1},
                      LoopCase{"YoyoThreeEndsAtEnd", 0.25, 3, LoopType::Yoyo, 1.0, 1.0f, 3, 1},
                      LoopCase{"YoyoFourEndsAtStart", 0.25, 4, LoopType::Yoyo, 1.5, 0.0f, 4, 1},
                      LoopCase{"IncrementalThree", 0.25, 3, LoopType::Incremental, 1.0, 3.0f, 3, 1},
                      LoopCase{"RestartEndless", 0.25, -1, LoopType::Restart, 0.875, 0.5f, 3, 0},
                      LoopCase{"YoyoEndlessGoingBack", 0.25, -1, LoopType::Yoyo, 0.8125, 0.75f, 3, 0},
                      LoopCase{"IncrementalEndless", 0.25, -1, LoopType::Incremental, 0.8125, 3.25f, 3, 0},
                      LoopCase{"ZeroLengthLoops", 0.0, 3, LoopType::Restart, 0.25, 1.0f, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// An endless zero-length tween plays one cycle per update, so its count
// depends on the number of updates rather than on the time.
class ZeroLengthEndless : public TweenTest {};

// A cycle without length uses up no time, so looping until the step's time is spent would never
// return. Four frames must give exactly four loops.
TEST_F(ZeroLengthEndless, PlaysOneCyclePerUpdateAndNeverHangs) {
    float value = -1;
    Counts counts;
    Counted(value, counts, 0.0).SetLoops(-1);
    Run(4 * kFrame);
    EXPECT_EQ(counts.loops, 4);
    EXPECT_EQ(counts.completes, 0);
}

class TweenTiming : public TweenTest {};

TEST_F(TweenTiming, ZeroLengthTweenCompletesAtFirstUpdateNotInTheCallThatMadeIt) {
    auto& obj = Make();
    int completes = 0;
    // The callback is attached after Move returns. Completing inside Move would come too early for
    // it to be heard.
    Tweens::Move(obj.transform(), {3, 0, 0}, 0.0).OnComplete([&] { ++completes; });
    int delayed = 0;
    Tweens::DelayedCall(0.0, [&] { ++delayed; });
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(obj.transform().position(), Vector3::zero());
    scene.Step(kFrame);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(obj.transform().position(), Vector3(3, 0, 0));
}

// Starts its tween from inside the frame's per-frame steps.
class StartsTweenOnFirstUpdate : public engine::Component {
public:
    // Has to be set before the component's first update, which reads it once when it makes the
    // tween.
    double duration = 0;
    // Stays -1 until the tween completes.
    int completedAtFrame = -1;

protected:
    void OnUpdate() override {
        // OnUpdate runs every frame; without this guard each one would start another move and
        // overwrite the recorded frame.
        if (made_) return;
        made_ = true;
        Tweens::Move(transform(), {1, 0, 0}, duration).OnComplete([this] {
            completedAtFrame = engine::Time::frameCount();
        });
    }

private:
    bool made_ = false;
};

TEST_F(TweenTiming, TweenMadeDuringAFrameCountsFromThatMoment) {
    auto& zero = Make().AddComponent<StartsTweenOnFirstUpdate>();
    auto& half = Make().AddComponent<StartsTweenOnFirstUpdate>();
    half.duration = 0.5;
    Run(40 * kFrame);
    EXPECT_EQ(zero.completedAtFrame, 1);   // made in frame 1, done in that frame's tween pass
    EXPECT_EQ(half.completedAtFrame, 33);  // made at 1/64 s, done when the clock reads 33/64 s
}

// The 0.5 s step first uses up the 0.25 s delay. The other 0.25 s goes into the tween in the same
// step, half of its length, giving 0.5.
TEST_F(TweenTiming, LeftoverTimeCarriesThroughTheDelay) {
    float value = -1;
    Tweens::Value(0.0f, 1.0f, 0.5, [&](float v) { value = v; }).SetEase(Ease::Linear).SetDelay(0.25);
    scene.Step(0.5);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// The offset is added to the position found at the start, 10 + 1 = 11. A start value taken when
// the tween was made would give 1.
TEST_F(TweenTiming, RelativeTweenTakesItsStartValueWhenItStartsAfterItsDelay) {
    auto& obj = Make();
    int starts = 0;
    Tweens::LocalMove(obj.transform(), {1, 0, 0}, 0.25).SetRelative().SetDelay(0.25).OnStart([&] {
        ++starts;
    });
    Run(0.125);
    obj.transform().SetLocalPosition({10, 0, 0});  // moved during the delay
    // Stops one frame short of the 0.25 s delay, so the next single frame is the one that must
    // raise OnStart.
    Run(0.125 - kFrame);
    EXPECT_EQ(starts, 0);
    Run(kFrame);
    EXPECT_EQ(starts, 1);
    Run(0.25);
    EXPECT_EQ(obj.transform().localPosition(), Vector3(11, 0, 0));
}

// One row for a 0.25 s tween killed at `killAt`; `complete` is passed to Kill and the last four
// fields are the expected outcome. A `value` of -1 means the setter was never called.
struct KillCase {
    const char* name;
    int loops;
    LoopType type;
    double delay;
    double killAt;
    bool complete;
    float value;
    int starts;
    int loopCount;
    int completes;
};

class KillTweens : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTweens, KillWithAndWithoutCompleting) {
    const KillCase& c = GetParam();
    float value = -1;
    Counts counts;
    Tween t = Counted(value, counts, 0.25).SetLoops(c.loops, c.type).SetDelay(c.delay);
    Run(c.killAt);
    t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    // Read after Kill, so a jump to the end value is already included and the following second
    // must not change it.
    const float atKill = value;
    Run(1.0);
    EXPECT_FLOAT_EQ(value, atKill) << "a killed tween stays where it ended";
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(counts.starts, c.starts);
    EXPECT_EQ(counts.loops, c.loopCount);
    EXPECT_EQ(counts.completes, c.completes);
}

// Completing plays out what is left: the three-loop yoyo killed in its first loop still counts
// three loops and ends at 1, and a tween still in its delay also raises its start. At 0.375 s an
// endless tween has done one loop and stands at 0.5; with no end to jump to, it stops there
// whether or not completion is asked for.
INSTANTIATE_TEST_SUITE_P(
    Tweens, KillTweens,
    ::testing::Values(
        KillCase{"Stops", 1, LoopType::Restart, 0, 0.125, false, 0.5f, 1, 0, 0},
        KillCase{"Completes", 1, LoopType::Restart, 0, 0.125, true, 1.0f, 1, 1, 1},
        KillCase{"CompletesRemainingLoops", 3, LoopType::Yoyo, 0, 0.125, true, 1.0f, 1, 3, 1},
        KillCase{"CompletesFromItsDelay", 1, LoopType::Restart, 1.0, 0.125, true, 1.0f, 1, 1, 1},
        KillCase{"StopsInItsDelay", 1, LoopType::Restart, 1.0, 0.125, false, -1.0f, 0, 0, 0},
        KillCase{"EndlessStops", -1, LoopType::Restart, 0, 0.375, false, 0.5f, 1, 1, 0},
        KillCase{"EndlessIgnoresComplete", -1, LoopType::Restart, 0, 0.375, true, 0.5f, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTiming, KillWithCompleteFromItsOwnUpdateFinishesIt) {
    float value = -1;
    int completes = 0;
    // Declared before the tween is made because the update callback refers to it; by the time the
    // callback runs, the assignment below has filled it in.
    Tween t;
    t = Tweens::Value(0.0f, 1.0f, 1.0, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                // First true at 0.25 s, in the middle of the tween's own update. The value must
                // still reach 1 and completion must be raised once, not again by the steps that
                // follow.
                if (value >= 0.25f) t.Kill(true);
            })
            .OnComplete([&] { ++completes; });
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, HandleOfAnEndedTweenIsAHarmlessNoOp) {
    auto& obj = Make();
    Tween t = Tweens::Move(obj.transform(), {1, 0, 0}, 0.25);
    Run(0.25);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // If one of these calls still reached a live tween, the completion asked for by Kill(true)
    // would run the FAIL callback.
    t.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
    t.Kill(true);
    t.Restart();
    t.Play();
    Run(0.5);
    EXPECT_EQ(obj.transform().position(), Vector3(1, 0, 0));
}

TEST_F(TweenTiming, RealTimeTweensAndDelayedCallsRunAtTimeScaleZero) {
    float game = -1, real = -1;
    int called = 0;
    Tweens::Value(0.0f, 1.0f, 0.5, [&](float v) { game = v; }).SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 0.5, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
    // No SetRealTime here: a delayed call follows the real clock by default, so it fires after 0.5
    // s although the game clock stands still.
    Tweens::DelayedCall(0.5, [&] { ++called; });
    engine::Time::SetTimeScale(0.0f);
    Run(0.25);
    // The game-time tween does start and writes its first value, hence 0 and not the initial -1,
    // but it gets no further.
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(called, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_EQ(called, 1);
    // The scale is set for the whole engine, so it is put back. The checks above are EXPECTs,
    // which carry on after a failure, so this line is reached either way.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTiming, GameTimeTweensFollowTheTimeScale) {
    float value = -1;
    Tweens::Value(0.0f, 1.0f, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
    engine::Time::SetTimeScale(0.5f);
    Run(1.0);
    // One second of stepping at half scale is 0.5 s of game time, half of the tween.
    EXPECT_FLOAT_EQ(value, 0.5f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTiming, TweensOnOnePropertyApplyInCreationOrderAndStayIndependent) {
    auto& obj = Make();
    Tweens::Move(obj.transform(), {1, 0, 0}, 0.5).SetEase(Ease::Linear);
    Tween later = Tweens::Move(obj.transform(), {-1, 0, 0}, 0.5).SetEase(Ease::Linear);
    Run(0.25);
    // The later one has the last word; it started from where the earlier one
    // had put the object in that same first pass (1/32 of the way to 1).
    EXPECT_FLOAT_EQ(obj.transform().position().x, 0.03125f + (-1.0f - 0.03125f) * 0.5f);
    // Killing leaves x where it was. The earlier tween computes from its own start and end rather
    // than from the current position, so it still lands exactly on 1.
    later.Kill();
    Run(0.25);
    EXPECT_FLOAT_EQ(obj.transform().position().x, 1.0f);  // the earlier one went on by itself
}

TEST_F(TweenTiming, CompletionCallbackMayKillAndStartTweens) {
    auto& a = Make("a");
    auto& b = Make("b");
    int bCompletes = 0;
    Tween started;
    Tween victim = Tweens::Move(b.transform(), {5, 0, 0}, 1.0).OnComplete([&] { ++bCompletes; });
    Tweens::Move(a.transform(), {1, 0, 0}, 0.25).OnComplete([&] {
        victim.Kill();
        Tweens::KillAll(a.transform());  // itself, finishing: harmless
        // Has to come after KillAll, which would otherwise end this new tween on the same
        // transform as well.
        started = Tweens::Move(a.transform(), {2, 0, 0}, 0.25);
    });
    Run(0.25);
    EXPECT_FALSE(victim.IsActive());
    // An assertion, because the checks below mean nothing if the new tween did not survive the
    // pass that made it.
    ASSERT_TRUE(started.IsActive());
    EXPECT_FALSE(started.IsStarted()) << "a tween made during the pass runs from the next one";
    Run(0.25);
    EXPECT_EQ(a.transform().position(), Vector3(2, 0, 0));
    EXPECT_EQ(bCompletes, 0);
}

TEST_F(TweenTiming, PauseHoldsATweenAndPlayResumesIt) {
    float value = -1;
    Tween t = Tweens::Value(0.0f, 1.0f, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Run(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    // The 0.5 s spent paused does not count: 0.25 + 0.5 gives 0.75, and the last quarter ends the
    // tween.
    Run(0.5);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Run(0.25);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndSettableLibraryWide) {
    float outQuad = -1, linear = -1;
    Tweens::Value(0.0f, 1.0f, 1.0, [&](float v) { outQuad = v; });
    // The first tween has not run yet but keeps OutQuad, so the default is taken when a tween is
    // made. At a quarter of the time OutQuad gives 1 - 0.75 * 0.75 = 0.4375.
    Tweens::SetDefaultEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0, [&](float v) { linear = v; });
    Run(0.25);
    EXPECT_FLOAT_EQ(outQuad, 0.4375f);
    EXPECT_FLOAT_EQ(linear, 0.25f);
}

// Unset replaces the Linear chosen just before instead of being ignored. The expected 0.4375 is
// OutQuad at a quarter, so that must be the library default when this test runs.
TEST_F(TweenTiming, SetEaseUnsetTakesTheDefault) {
    float value = -1;
    Tweens::Value(0.0f, 1.0f, 1.0, [&](float v) { value = v; }).SetEase(Ease::Linear).SetEase(Ease::Unset);
    Run(0.25);
    EXPECT_FLOAT_EQ(value, 0.4375f);
}

}  // namespace
