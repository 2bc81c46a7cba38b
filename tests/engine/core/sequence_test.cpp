/*
 * Checks sequences, coroutines that a component starts and that Scene::Step resumes once their
 * wait is over. StartSequence runs the body up to its first wait inside the call and returns a
 * handle that tells whether it is still running. Runner supplies the bodies and stamps each point
 * reached with the frame number, so the expected logs state exactly when a sequence resumed. The
 * tests cover when each kind of wait ends, what stops a sequence, and whether a stopped one
 * releases its locals.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Sequence;
using engine::SequenceHandle;
using engine::Wait;

// Exact in binary, so a wait of 4 * kFrame is met precisely at the fourth frame and not one later
// through rounding.
constexpr double kFrame = 1.0 / 64;

// Notes the frame number at each point a sequence reaches.
class Runner : public engine::Component {
public:
    std::vector<std::string> log;
    std::vector<std::string>* mirror = nullptr;  // outlives the component

    void Note(const std::string& what) {
        // An entry reads "s.begin@0": the label, then the frame it was written in.
        log.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
        if (mirror) mirror->push_back(log.back());
    }

    // Both parameters are taken by value, so they are kept in the coroutine's own frame.
    // References to the caller's temporaries would dangle after the first wait.
    Sequence WaitThen(Wait wait, std::string label) {
        Note(label + ".begin");
        co_await std::move(wait);
        Note(label + ".end");
    }

    Sequence Twice(double seconds) {
        co_await Wait::Seconds(seconds);
        Note("first");
        co_await Wait::Seconds(seconds);
        Note("second");
    }

    // Starts its inner sequence itself, so the inner one comes later in the pass.
    Sequence WaitsForOwnInner() {
        Note("outer.begin");
        // Runs the inner body to its first wait right here, so "inner.begin" is logged before the
        // outer one waits.
        SequenceHandle inner = StartSequence(WaitThen(Wait::Seconds(2 * kFrame), "inner"));
        co_await Wait::For(inner);
        Note("outer.end");
    }

    Sequence Immediate() {
        Note("ran");
        // Makes this a coroutine although it has no wait; without it the function would have to
        // return a Sequence itself.
        co_return;
    }

    Sequence StopsItself() {
        Note("before");
        // Does not cut off the code that is running: the body goes on to its next co_await and is
        // not resumed from there.
        StopAllSequences();
        Note("still-in-call");
        co_await Wait::NextFrame();
        Note("never");
    }

    Sequence DeactivatesOwnObject() {
        gameObject().SetActive(false);
        Note("after-deactivate");
        co_await Wait::NextFrame();
        Note("never");
    }

    Sequence Throws() {
        // Waits first so that the exception is thrown during a Step and not inside StartSequence.
        co_await Wait::NextFrame();
        throw std::runtime_error("broken");
    }

    // Counts the locals of HoldsMemory that are alive, so a frame that is
    // dropped without being destroyed shows up without a leak checker too.
    struct Held {
        // Shared by all runners, so tests compare it with a value read at their start.
        static inline int alive = 0;
        Held() { ++alive; }
        // Copying is ruled out so that the count matches the objects built by the constructor
        // above.
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() { --alive; }
    };

    // Holds a heap-owning local across the wait so leak checkers see a frame
    // destroyed mid-wait.
    Sequence HoldsMemory() {
        Held counted;
        auto held = std::make_unique<std::vector<int>>(1000, 7);
        // At 64 frames a second this takes 6400 frames, far more than the test steps, so the wait
        // is still open when the frame is destroyed.
        co_await Wait::Seconds(100);
        Note(std::to_string(held->size()));
    }
};

class Sequences : public ::testing::Test {
protected:
    Scene scene;
    // The three members depend on each other in this order: the scene makes the object, and the
    // object makes the runner.
    GameObject& object = scene.CreateObject("runner");
    Runner& runner = object.AddComponent<Runner>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(Sequences, StartingRunsSynchronouslyUpToTheFirstWait) {
    runner.StartSequence(runner.WaitThen(Wait::NextFrame(), "s"));
    EXPECT_EQ(runner.log, (std::vector<std::string>{"s.begin@0"}));
}

struct WaitCase {
    const char* name;
    // A function and not a ready Wait, so the wait is made when the test starts its sequence,
    // after the frames stepped beforehand.
    std::function<Wait()> wait;
    int framesBeforeStart;
    int expectedEndFrame;
};

// Sequences is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SequenceWaits : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaits, ResumeAtTheFirstFrameThatSatisfiesTheWait) {
    Frames(GetParam().framesBeforeStart);
    runner.StartSequence(runner.WaitThen(GetParam().wait(), "w"));
    EXPECT_EQ(runner.log.size(), 1u) << "a wait never completes inside the starting call";
    // Well past the latest expected end, frame 7, so a wait that ends late shows up as a wrong
    // frame number and not as a missing entry.
    Frames(20);
    ASSERT_EQ(runner.log.size(), 2u);
    EXPECT_EQ(runner.log[1], "w.end@" + std::to_string(GetParam().expectedEndFrame));
}

// Frames are counted from the scene's start. A wait of 3.5 frames begun at frame 2 falls due
// between frames 5 and 6, so it ends at 6, the same as a wait of exactly 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceWaits,
    ::testing::Values(
        WaitCase{"NextFrame", [] { return Wait::NextFrame(); }, 2, 3},
        WaitCase{"ZeroSecondsIsNextFrame", [] { return Wait::Seconds(0); }, 2, 3},
        WaitCase{"NegativeSecondsIsNextFrame", [] { return Wait::Seconds(-1); }, 0, 1},
        // 4/64 s after frame 2's time: frame 6 is the first where 4/64 s passed.
        WaitCase{"GameSecondsExact", [] { return Wait::Seconds(4 * kFrame); }, 2, 6},
        WaitCase{"GameSecondsBetweenFrames", [] { return Wait::Seconds(3.5 * kFrame); }, 2, 6},
        WaitCase{"RealSeconds", [] { return Wait::RealSeconds(2 * kFrame); }, 0, 2},
        WaitCase{"UntilAlreadyTrueStillWaitsAFrame", [] { return Wait::Until([] { return true; }); }, 1, 2},
        WaitCase{"UntilCondition", [] { return Wait::Until([] { return engine::Time::frameCount() >= 7; }); },
                 0, 7},
        WaitCase{"ForASequenceNeverStarted", [] { return Wait::For(SequenceHandle{}); }, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, StartedInsideAFrameAZeroWaitResumesNextFrameNeverInTheSameOne) {
    class Starter : public engine::Component {
    public:
        Runner* runner = nullptr;

    protected:
        void OnUpdate() override {
            // Starts the sequence while frame 2 is still being processed, when a zero wait might
            // seem to be over already.
            if (engine::Time::frameCount() == 2)
                runner->StartSequence(runner->WaitThen(Wait::Seconds(0), "z"));
        }
    };
    scene.CreateObject("s").AddComponent<Starter>().runner = &runner;
    Frames(4);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"z.begin@2", "z.end@3"}));
}

TEST_F(Sequences, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsRun) {
    runner.StartSequence(runner.WaitThen(Wait::Seconds(kFrame), "game"));
    // Real time here also advances by the length given to Step, not by the wall clock, so this
    // ends at frame 1 however fast the test runs.
    runner.StartSequence(runner.WaitThen(Wait::RealSeconds(kFrame), "real"));
    engine::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"game.begin@0", "real.begin@0", "real.end@1"}));
    engine::Time::SetTimeScale(1);
    // The ten frozen frames added no game time, so this one frame supplies the whole wait and the
    // sequence ends at frame 11.
    Frames(1);
    EXPECT_EQ(runner.log.back(), "game.end@11");
}

TEST_F(Sequences, WaitForAnotherSequenceResumesInTheSamePassThatEndsIt) {
    SequenceHandle inner = runner.StartSequence(runner.WaitThen(Wait::Seconds(2 * kFrame), "inner"));
    runner.StartSequence(runner.WaitThen(Wait::For(inner), "outer"));
    Frames(5);
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"inner.begin@0", "outer.begin@0", "inner.end@2", "outer.end@2"}));
    EXPECT_FALSE(inner.IsRunning());
}

TEST_F(Sequences, WaitForASequenceStartedLaterStillResumesInThePassThatEndsIt) {
    // The outer sequence is the older one, so its turn in frame 2 comes before the inner one has
    // ended. It must still resume in that frame and not in frame 3.
    runner.StartSequence(runner.WaitsForOwnInner());
    Frames(5);
    EXPECT_EQ(runner.log,
              (std::vector<std::string>{"outer.begin@0", "inner.begin@0", "inner.end@2", "outer.end@2"}));
}

TEST_F(Sequences, AreStoppedForGoodByDeactivationButNotByDisablingTheComponent) {
    runner.StartSequence(runner.Twice(kFrame));
    // Disabling the component leaves its sequence running, which "first@1" proves.
    runner.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"first@1"}));
    object.SetActive(false);
    // Switched back on before the next frame, so a merely paused sequence would go on to log
    // "second". It must not.
    object.SetActive(true);
    Frames(5);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"first@1"}));
}

TEST_F(Sequences, DeactivatingAParentStopsSequencesOfComponentsBelow) {
    GameObject& parent = scene.CreateObject("parent");
    object.SetParent(&parent);
    runner.StartSequence(runner.Twice(kFrame));
    // The runner's own object is not switched, yet its sequence stops. Twice writes nothing before
    // its first wait ends, so an empty log means it was not resumed.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(3);
    EXPECT_TRUE(runner.log.empty());
}

TEST_F(Sequences, AreStoppedWhenTheOwnerIsDestroyedAndNotResumedAfterTheCall) {
    // The runner and its log are gone by the time of the checks, so its notes are read from this
    // copy.
    std::vector<std::string> seen;
    runner.mirror = &seen;
    SequenceHandle h = runner.StartSequence(runner.Twice(kFrame));
    class Destroyer : public engine::Component {
    public:
        GameObject* target = nullptr;

    protected:
        // Destroys the runner's parent in the very frame the first wait ends.
        void OnUpdate() override {
            // The first wait is due in this same frame. The empty copy shows that a pending
            // Destroy already keeps the sequence from resuming.
            if (engine::Time::frameCount() == 1) engine::Destroy(*target);
        }
    };
    GameObject& stage = scene.CreateObject("stage");
    object.SetParent(&stage);
    scene.CreateObject("d").AddComponent<Destroyer>().target = &stage;
    scene.Step(kFrame);
    EXPECT_TRUE(seen.empty());
    // The handle can still be asked after its owner is destroyed.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Sequences, StopOneByHandleOrAll) {
    SequenceHandle a = runner.StartSequence(runner.WaitThen(Wait::NextFrame(), "a"));
    SequenceHandle b = runner.StartSequence(runner.WaitThen(Wait::NextFrame(), "b"));
    runner.StopSequence(a);
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"a.begin@0", "b.begin@0", "b.end@1"}));
    runner.StartSequence(runner.WaitThen(Wait::NextFrame(), "c"));
    runner.StartSequence(runner.WaitThen(Wait::NextFrame(), "d"));
    runner.StopAllSequences();
    Frames(2);
    // The three earlier entries plus the beginnings of c and d; neither of those reaches its end.
    EXPECT_EQ(runner.log.size(), 5u);
}

TEST_F(Sequences, AnotherComponentCannotStopThemThroughAHandle) {
    auto& other = scene.CreateObject("other").AddComponent<Runner>();
    SequenceHandle h = runner.StartSequence(runner.WaitThen(Wait::NextFrame(), "a"));
    // Same component type but a different owner, so the call has no effect on the sequence.
    other.StopSequence(h);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(Sequences, ASequenceStoppingItselfRunsOnToItsNextWaitAndNoFurther) {
    runner.StartSequence(runner.StopsItself());
    Frames(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"before@0", "still-in-call@0"}));
}

TEST_F(Sequences, ASequenceDeactivatingItsOwnObjectEndsAtItsNextWait) {
    SequenceHandle h = runner.StartSequence(runner.DeactivatesOwnObject());
    // The body has run to its wait inside StartSequence, but the handle already reports it as
    // ended.
    EXPECT_FALSE(h.IsRunning());
    // Reactivating the object does not revive the sequence; "never" must not appear.
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"after-deactivate@0"}));
}

TEST_F(Sequences, StartingOnAnInactiveObjectLogsAnErrorAndDoesNothing) {
    engine::LogCapture log;
    object.SetActive(false);
    // Immediate would note "ran" at once if its body were entered, so the empty runner log proves
    // it was not.
    SequenceHandle h = runner.StartSequence(runner.Immediate());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(runner.log.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "runner"));
}

TEST_F(Sequences, AnExceptionEndsTheSequenceWithAnError) {
    engine::LogCapture log;
    SequenceHandle h = runner.StartSequence(runner.Throws());
    // The exception must not leave Step; it ends the sequence and its text goes to the log.
    Frames(1);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
}

TEST_F(Sequences, FramesDestroyedMidWaitReleaseTheirLocals) {
    // Also leak-checked under the sanitizer build, which covers the frame that
    // never starts and the one still waiting when the scene goes away.
    const int before = Runner::Held::alive;
    runner.StartSequence(runner.HoldsMemory());
    SequenceHandle stopped = runner.StartSequence(runner.HoldsMemory());
    EXPECT_EQ(Runner::Held::alive, before + 2);
    // Stopping destroys the suspended frame inside the call, so the count drops without another
    // Step.
    runner.StopSequence(stopped);
    EXPECT_EQ(Runner::Held::alive, before + 1);
    auto& doomed = scene.CreateObject("doomed").AddComponent<Runner>();
    doomed.StartSequence(doomed.HoldsMemory());
    EXPECT_EQ(Runner::Held::alive, before + 2);
    // Destroying the owner also destroys the frames of its waiting sequences.
    engine::DestroyImmediate(doomed.gameObject());
    EXPECT_EQ(Runner::Held::alive, before + 1);
    // Calling the coroutine does not enter its body, so no Held is built and the count stays the
    // same. The unused frame is released when this local goes out of scope.
    Sequence neverStarted = runner.HoldsMemory();
    Frames(1);
    EXPECT_EQ(Runner::Held::alive, before + 1);
}

}  // namespace
