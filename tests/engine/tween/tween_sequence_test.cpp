/*
 * Tests sequences, which place tweens, callbacks and pauses on one timeline and play them as a
 * unit. Fixture helpers build entries that write to the shared log, so a test can compare the
 * exact order of events, while others check positions and durations. Much of it concerns
 * independence from the frame length: one large step has to give the same result as many small
 * ones. The rest covers looping, killing, nesting, lost targets, refused entries and restarting.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::TweenSequence;
using engine::Vector3;
using tween_test::kFrame;
using tween_test::TweenTest;

class TweenSequences : public TweenTest {
protected:
    // The name is captured by value because the callbacks run long after this call has returned.
    Tween Noted(Tween t, const std::string& name) {
        return t.OnStart([this, name] { log.push_back(name + ".start"); }).OnComplete([this, name] {
            log.push_back(name + ".done");
        });
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // Takes up time and nothing else: the setter ignores its value, and no object is involved that
    // could end it.
    Tween Wait(double seconds) {
        return Tweens::Value(0.0f, 1.0f, seconds, [](float) {});
    }

    // Entries at 0 to 1.75 s with delays, an interval, joins and inserts.
    TweenSequence Build() {
        auto s = Tweens::Sequence();
        s.PrependCallback(Note("pre"));
        s.Append(Noted(Wait(0.5).SetDelay(0.25), "A"));  // 0 .. 0.75
        s.AppendCallback(Note("afterA"));                // 0.75
        s.AppendInterval(0.25);                          // to 1.0
        s.Append(Noted(Wait(0.5), "B"));                 // 1.0 .. 1.5
        // Join starts together with the entry appended last, at 1.0 s, not at the end of the
        // sequence.
        s.Join(Noted(Wait(0.25), "C"));                  // 1.0 .. 1.25
        s.InsertCallback(0.5, Note("at0.5"));
        // Ends after B, so this entry sets the total of 1.75 s.
        s.Insert(1.25, Noted(Wait(0.5), "D"));  // 1.25 .. 1.75
        // Goes in front of the earlier prepended callback, hence "pre2" before "pre" in the
        // expected log.
        s.PrependCallback(Note("pre2"));
        s.OnStart(Note("seq.start")).OnComplete(Note("seq.done"));
        return s;
    }
};

class SequenceSteps : public TweenSequences, public ::testing::WithParamInterface<double> {};

TEST_P(SequenceSteps, TotalTimeAndCallbackOrderDoNotDependOnTheStep) {
    TweenSequence s = Build();
    EXPECT_DOUBLE_EQ(s.duration(), 1.75);
    double doneAt = -1;
    // Takes the place of the callback set in Build: the expected log holds "seq.done" once.
    s.OnComplete([&] {
        log.push_back("seq.done");
        doneAt = engine::Time::timeAsDouble();
    });
    const double step = GetParam();
    // The cap ends the loop should the sequence never complete. Even at the shortest step it
    // allows over 15 s.
    for (int i = 0; i < 1000 && doneAt < 0; ++i) scene.Step(step);
    EXPECT_GE(doneAt, 1.75);
    // Completion belongs to the first step that reaches the end. With steps of 0.6 that is the
    // third, at 1.8 s.
    EXPECT_LT(doneAt, 1.75 + step);
    EXPECT_EQ(log, (std::vector<std::string>{"seq.start", "pre2", "pre", "A.start", "at0.5", "A.done",
                                             "afterA", "B.start", "C.start", "C.done", "D.start", "B.done",
                                             "D.done", "seq.done"}));
}

// A fine step, one that lands on entry boundaries, one without an exact binary form, one that
// spans several entries, and one that swallows the whole sequence.
INSTANTIATE_TEST_SUITE_P(Tweens, SequenceSteps, ::testing::Values(kFrame, 0.25, 0.1, 0.6, 10.0));

TEST_F(TweenSequences, LeftoverTimePassesFromEntryToEntryInOneStep) {
    auto& obj = Make();
    auto s = Tweens::Sequence();
    s.Append(Tweens::LocalMove(obj.transform(), {5, 0, 0}, 0.5))
        .Append(Tweens::LocalMove(obj.transform(), {1, 0, 0}, 0.5).SetRelative())
        .Append(Tweens::LocalMove(obj.transform(), {0, 2, 0}, 0.5).SetRelative().SetEase(Ease::Linear));
    // The first two moves use up 1.0 s and reach x = 5 + 1. The remaining 0.25 s is half of the
    // third, so y = 1. Relative entries must read their start when their turn comes, not when they
    // are appended.
    scene.Step(1.25);
    EXPECT_TRUE(Vector3::Approximately(obj.transform().localPosition(), {6, 1, 0}, 1e-5f));
}

TEST_F(TweenSequences, ChainOfDelayedMovesAndPumpsTakesItsSummedTime) {
    auto& lift = Make("lift");
    auto& jack = Make("jack");
    auto& car = Make("car");
    int clips = 0;
    double upAt = -1;
    auto s = Tweens::Sequence();
    s.Append(Tweens::Move(lift.transform(), {0, 1, 0}, 0.5).SetEase(Ease::Linear));
    s.Append(Tweens::Move(lift.transform(), {0, 2, 0}, 0.5).SetDelay(0.5).OnStart([&] { ++clips; }));
    s.Append(Tweens::Move(lift.transform(), {0, 3, 0}, 0.5).SetDelay(0.5).OnStart([&] { ++clips; }));
    s.Append(Tweens::Rotate(jack.transform(), {0, 0, -5}, 0.3).SetRelative());
    for (int i = 0; i < 4; ++i)
        s.Append(Tweens::Rotate(jack.transform(), {0, 0, -5}, 0.3).SetRelative().SetDelay(0.3).OnStart([&] {
            ++clips;
            // Starts a free tween from inside a callback while the sequence is being stepped. It
            // lasts 0.3 s and the next pump comes 0.6 s later, so the four never overlap and add
            // up to 0.4.
            Tweens::LocalMoveY(car.transform(), 0.1f, 0.3).SetRelative();
        }));
    s.OnComplete([&] { upAt = engine::Time::timeAsDouble(); });
    // 0.5 + 2 * (0.5 + 0.5) for the lift, 0.3 for the first pump and 4 * (0.3 + 0.3) for the
    // others. Delays count towards the total.
    EXPECT_NEAR(s.duration(), 5.2, 1e-9);
    Run(6.0);
    EXPECT_GE(upAt, 5.2);
    EXPECT_LT(upAt, 5.2 + kFrame);
    // Two delayed lift moves and four delayed pumps. A delayed entry's OnStart must fire once.
    EXPECT_EQ(clips, 6);
    EXPECT_EQ(lift.transform().position(), Vector3(0, 3, 0));
    EXPECT_NEAR(jack.transform().eulerAngles().z, 335.0f, 1e-3f);
    EXPECT_NEAR(car.transform().localPosition().y, 0.4f, 1e-5f);
}

struct SequenceLoopCase {
    const char* name;
    LoopType type;
    double at;
    Vector3 where;
};

class SequenceLoops : public TweenSequences, public ::testing::WithParamInterface<SequenceLoopCase> {};

// One pass takes 1 s. At 1.75 s Yoyo has gone back 0.75 s, which is the state at 0.25 s: halfway
// along the first move. Three passes end on a forward one, hence {1, 1, 0} for both types.
TEST_P(SequenceLoops, PlayAgainFromTheStartOrBackwards) {
    const SequenceLoopCase& c = GetParam();
    auto build = [&](engine::GameObject& obj, int& starts) {
        auto s = Tweens::Sequence();
        s.Append(Tweens::Move(obj.transform(), {1, 0, 0}, 0.5).SetEase(Ease::Linear).OnStart([&] {
             ++starts;
         })).Append(Tweens::Move(obj.transform(), {1, 1, 0}, 0.5).SetEase(Ease::Linear));
        s.SetLoops(3, c.type);
        return s;
    };
    auto& small = Make("small");
    int smallStarts = 0;
    build(small, smallStarts);
    Run(c.at);
    EXPECT_TRUE(Vector3::Approximately(small.transform().position(), c.where, 1e-5f));
    // Saved now because the small object's sequence is in the same scene and may go on counting
    // during the large step below.
    const int smallStartsThen = smallStarts;

    auto& huge = Make("huge");
    int hugeStarts = 0;
    build(huge, hugeStarts);
    // The same time in one step must give the same place and the same number of starts, including
    // those in loops it passes over.
    scene.Step(c.at);
    EXPECT_TRUE(Vector3::Approximately(huge.transform().position(), c.where, 1e-5f));
    EXPECT_EQ(smallStartsThen, hugeStarts);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, SequenceLoops,
    ::testing::Values(SequenceLoopCase{"RestartMidSecondLoop", LoopType::Restart, 1.25, {0.5, 0, 0}},
                      SequenceLoopCase{"RestartEnd", LoopType::Restart, 3.0, {1, 1, 0}},
                      SequenceLoopCase{"YoyoGoingBack", LoopType::Yoyo, 1.75, {0.5, 0, 0}},
                      SequenceLoopCase{"YoyoBackThenForward", LoopType::Yoyo, 2.75, {1, 0.5, 0}},
                      SequenceLoopCase{"YoyoEnd", LoopType::Yoyo, 3.0, {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenSequences, KillWithCompleteRunsTheRestInOrder) {
    TweenSequence s = Build();
    Run(0.5);
    // Drops what ran up to 0.5 s. The callback placed at exactly 0.5 is among it, so it is absent
    // from the list below.
    log.clear();
    // Completing plays the remaining entries in timeline order instead of jumping to the end, so
    // none of their callbacks is lost.
    s.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.done", "afterA", "B.start", "C.start", "C.done", "D.start",
                                             "B.done", "D.done", "seq.done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequences, KillWithoutCompleteStopsEverything) {
    auto& obj = Make();
    auto s = Tweens::Sequence();
    s.Append(Tweens::Move(obj.transform(), {1, 0, 0}, 0.5)).AppendCallback(Note("never"));
    Run(0.25);
    const Vector3 at = obj.transform().position();
    s.Kill();
    // Well past the callback at 0.5 s, which would have been logged if any part were still alive.
    Run(1.0);
    EXPECT_EQ(obj.transform().position(), at);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequences, SequencesNest) {
    auto& obj = Make();
    auto inner = Tweens::Sequence();
    inner.Append(Tweens::MoveX(obj.transform(), 1.0f, 0.25)).AppendCallback(Note("inner"));
    auto outer = Tweens::Sequence();
    // The inner sequence takes its place like a single entry: its callback runs before the outer
    // one moves on to MoveY.
    outer.AppendCallback(Note("first")).Append(inner).Append(Tweens::MoveY(obj.transform(), 1.0f, 0.25));
    outer.OnComplete(Note("outer"));
    scene.Step(1.0);
    EXPECT_EQ(obj.transform().position(), Vector3(1, 1, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "inner", "outer"}));
}

TEST_F(TweenSequences, SequenceTakesItsFirstEntrysTargetAndEndsSilentlyWithIt) {
    auto& obj = Make();
    auto s = Tweens::Sequence();
    s.Append(Tweens::Move(obj.transform(), {1, 0, 0}, 0.5)).AppendCallback(Note("callback"));
    s.OnComplete(Note("done"));
    Run(0.25);
    // The count is 1: the sequence is found through its first entry's target, and the entry inside
    // is not counted again.
    EXPECT_EQ(Tweens::KillAll(obj.transform()), 1);
    EXPECT_FALSE(s.IsActive());

    auto& other = Make();
    auto t = Tweens::Sequence();
    t.Append(Tweens::Move(other.transform(), {1, 0, 0}, 0.5)).AppendCallback(Note("callback"));
    t.OnComplete(Note("done"));
    Run(0.25);
    engine::Destroy(other);
    Run(1.0);
    // Checked once for both halves: neither the kill nor the destroyed target may run the callback
    // or the completion.
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequences, EntryWhoseTargetIsDestroyedFallsSilentWhileTheRestPlaysOn) {
    auto& holder = Make("holder");
    auto& a = Make("a");
    auto& b = Make("b");
    auto s = Tweens::Sequence();
    // Without its own target the sequence would take that of the first entry and end together with
    // a.
    s.SetTarget(holder);
    s.Append(Noted(Tweens::Move(a.transform(), {1, 0, 0}, 0.5), "A"))
        .Append(Noted(Tweens::Move(b.transform(), {1, 0, 0}, 0.5), "B"));
    s.OnComplete(Note("done"));
    Run(0.25);
    engine::DestroyImmediate(a);
    Run(1.0);
    // A has no "done", yet B still starts and the sequence completes.
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "B.start", "B.done", "done"}));
    EXPECT_EQ(b.transform().position(), Vector3(1, 0, 0));
}

TEST_F(TweenSequences, RefusesEntriesOnceStartedAndTweensAlreadyRunning) {
    engine::LogCapture capture;
    auto& obj = Make();
    Tween running = Tweens::Move(obj.transform(), {1, 0, 0}, 1.0);
    auto s = Tweens::Sequence();
    s.Append(Tweens::MoveY(obj.transform(), 1.0f, 0.5));
    // One frame starts both the free tween and the sequence, which the two refusals below depend
    // on.
    Run(kFrame);
    s.Append(Tweens::MoveZ(obj.transform(), 1.0f, 0.5));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "started"));
    auto late = Tweens::Sequence();
    late.Append(running);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "only once"));
    // A refused entry leaves the timeline as it was.
    EXPECT_DOUBLE_EQ(late.duration(), 0.0);
    // A sequence cannot contain itself, and this is refused with the same warning, making two.
    late.Append(late);
    EXPECT_EQ(capture.Count("only once"), 2);
}

TEST_F(TweenSequences, RestartPlaysASequenceFromItsBeginning) {
    auto& obj = Make();
    auto s = Tweens::Sequence();
    s.Append(Tweens::MoveX(obj.transform(), 2.0f, 0.5)).Append(Tweens::MoveY(obj.transform(), 2.0f, 0.5));
    // Without this the sequence would be gone once complete, with nothing left to restart.
    s.SetAutoKill(false).OnComplete(Note("done"));
    Run(1.0);
    EXPECT_EQ(obj.transform().position(), Vector3(2, 2, 0));
    EXPECT_TRUE(s.IsActive());
    s.Restart();
    // Both axes are back before any frame has run, so a restart rewinds all entries, not just the
    // first.
    EXPECT_EQ(obj.transform().position(), Vector3::zero());
    Run(1.0);
    EXPECT_EQ(obj.transform().position(), Vector3(2, 2, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"done", "done"}));
}

}  // namespace
