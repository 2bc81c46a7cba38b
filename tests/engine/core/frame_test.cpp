/*
 * Drives scenes frame by frame with Step and checks what a frame does: the order of its stages,
 * how a real delta turns into game time and fixed steps, and which component steps get called.
 * Systems and components append to a log or raise counters, which the tests compare after
 * stepping. The static functions of Time work on the clocks of the scene just created, and a new
 * scene starts with fresh ones, so a time scale set in one test does not reach the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/core/sequence.hpp"

namespace {

using engine::FrameStage;
using engine::Scene;
using engine::Time;

// A power of two, which float and double hold exactly, so sums of frames meet the fixed step
// without rounding.
constexpr double kFrame = 1.0 / 64;

// Marks each component-driven stage of a frame in a shared list.
class StageMarker : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    // Invoke finds the function through this string, so the name must be registered before a call
    // is scheduled.
    StageMarker() { RegisterOperation("ByName", &StageMarker::ByName); }
    void ByName() { log->push_back("call by name"); }
    engine::Sequence Seq() {
        for (;;) {
            // Waiting comes first, so starting the sequence logs nothing and each later resumption
            // adds one entry.
            co_await engine::Wait::NextFrame();
            log->push_back("sequence");
        }
    }

protected:
    void OnFirstUpdate() override { log->push_back("start"); }
    void OnUpdate() override { log->push_back("update"); }
    void OnAfterFrame() override { log->push_back("after frame"); }
    void OnDestroyed() override { log->push_back("destroy"); }
};

TEST(Frame, StagesRunInTheirFixedOrder) {
    std::vector<std::string> log;
    Scene scene;
    Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    // The systems are added in the reverse of the order in which they run, so the expected log can
    // only come from their stages and not from the order of these calls.
    scene.AddSystem(FrameStage::StoreFlush, [&](double) { log.push_back("store flush"); });
    scene.AddSystem(FrameStage::Animators, [&](double) { log.push_back("animators"); });
    scene.AddSystem(FrameStage::Tweens, [&](double) { log.push_back("tweens"); });
    scene.AddSystem(FrameStage::FixedStep, [&](double) { log.push_back("fixed"); });
    scene.AddSystem(FrameStage::Input, [&](double) { log.push_back("input"); });
    auto& m = scene.CreateObject("m").AddComponent<StageMarker>();
    m.log = &log;
    m.StartSequence(m.Seq());
    // Even with a delay of 0 the call waits for the frame and runs in its own place, after the
    // sequences and before the tweens.
    m.Invoke("ByName", 0);
    scene.mainThreadQueue().Post([&] { log.push_back("posted work"); });
    scene.Step(kFrame);
    EXPECT_EQ(
        log, (std::vector<std::string>{"input", "posted work", "fixed", "start", "update", "sequence",
                                       "call by name", "tweens", "animators", "after frame", "store flush"}));
    log.clear();
    // Destruction is deferred to a point between the after-frame steps and the store flush. Until
    // then the component still gets its update and after-frame step, while "start" does not come
    // back because it runs once.
    engine::Destroy(m.gameObject());  // its sequence is not resumed any more
    scene.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "fixed", "update", "tweens", "animators", "after frame",
                                             "destroy", "store flush"}));
}

TEST(Frame, ClocksAdvanceByTheRealDeltaScaledForGameTime) {
    Scene scene;
    scene.Step(0.25);
    Time::SetTimeScale(0.5f);
    scene.Step(0.25);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(Time::unscaledTime(), 0.5f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.25f);
    // Game time is 0.25 at scale 1 plus 0.25 * 0.5 = 0.125 at scale 0.5, while real time reaches
    // 0.5. These values are exact in binary, so plain equality holds.
    EXPECT_EQ(Time::time(), 0.375f);
    EXPECT_EQ(Time::deltaTime(), 0.125f);
    Time::SetTimeScale(0);
    scene.Step(0.25);
    EXPECT_EQ(Time::time(), 0.375f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::unscaledTime(), 0.75f);
}

// One row of the table: the fixed step in seconds, the real length of each frame, and the fixed
// steps expected in each of those frames.
struct FixedCase {
    double fixed;
    std::vector<double> frames;
    std::vector<int> stepsPerFrame;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, RunAsOftenAsAccumulatedGameTimeAllows) {
    Scene scene;
    Time::SetFixedDeltaTime(static_cast<float>(GetParam().fixed));
    int steps = 0;
    double seenDelta = 0;
    scene.AddSystem(FrameStage::FixedStep, [&](double d) {
        ++steps;
        seenDelta = d;
    });
    std::vector<int> perFrame;
    for (double f : GetParam().frames) {
        // Reset before each frame so that perFrame holds separate counts and not a running total.
        steps = 0;
        scene.Step(f);
        perFrame.push_back(steps);
    }
    EXPECT_EQ(perFrame, GetParam().stepsPerFrame);
    // Zero means that no fixed step ran, so there is no delta to compare. The step passed through
    // a float when it was set, so 0.02 differs slightly from the double in the table and needs the
    // float comparison.
    if (seenDelta != 0) {
        EXPECT_FLOAT_EQ(seenDelta, GetParam().fixed);
    }
}

// Time left over is carried to the next frame. With a step of 1/64, frames of 1/128 give 0, 1, 0,
// because the second completes the step and the third starts a new half. With a step of 0.02, a
// frame of 0.05 runs 2 steps and keeps 0.01, so the next has 0.06 and runs 3.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps,
                         ::testing::Values(FixedCase{1.0 / 64, {1.0 / 64, 1.0 / 64}, {1, 1}},
                                           FixedCase{1.0 / 64, {1.0 / 128, 1.0 / 128, 1.0 / 128}, {0, 1, 0}},
                                           FixedCase{1.0 / 64, {4.0 / 64, 0}, {4, 0}},
                                           FixedCase{0.02, {0.05, 0.05}, {2, 3}},
                                           FixedCase{0.02, {0.1}, {5}}));

TEST(Frame, TimeScaleZeroStopsFixedSteps) {
    Scene scene;
    int steps = 0;
    scene.AddSystem(FrameStage::FixedStep, [&](double) { ++steps; });
    Time::SetTimeScale(0);
    // A full second of real time adds no game time, so nothing builds up for a fixed step.
    scene.Step(1.0);
    EXPECT_EQ(steps, 0);
}

TEST(Frame, SystemsAddedOrRemovedDuringAStageTakeEffectNextFrame) {
    Scene scene;
    std::vector<std::string> log;
    // The id is known only after the second AddSystem below, so the first system captures this
    // variable by reference. Zero stands for nothing to remove.
    engine::SystemId second = 0;
    scene.AddSystem(FrameStage::Tweens, [&](double) {
        log.push_back("first");
        // The removed system was still due in this stage and no longer runs, while the one added
        // below does not run in the same frame. The log therefore holds only "first".
        if (second) scene.RemoveSystem(second);
        second = 0;
        scene.AddSystem(FrameStage::Tweens, [&](double) { log.push_back("late"); });
    });
    second = scene.AddSystem(FrameStage::Tweens, [&](double) { log.push_back("second"); });
    scene.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

// One unusable delta or time scale, with the real time and the scale expected after a single
// frame.
struct UndefinedTimeCase {
    const char* name;
    double delta;
    float timeScale;
    double expectedRealTime;
    float expectedTimeScale;
};

class UndefinedTimes : public ::testing::TestWithParam<UndefinedTimeCase> {};

// An unusable delta still counts as a frame but moves no clock. An unusable scale is stored as 0,
// so the good delta of 0.25 reaches real time while game time stays at 0.
TEST_P(UndefinedTimes, CountAsZeroSoTheFrameEndsAndTheClocksStayFinite) {
    Scene scene;
    int fixedSteps = 0;
    scene.AddSystem(FrameStage::FixedStep, [&](double) { ++fixedSteps; });
    Time::SetTimeScale(GetParam().timeScale);
    scene.Step(GetParam().delta);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(fixedSteps, 0);
    EXPECT_EQ(scene.clock().time, 0.0);
    EXPECT_EQ(scene.clock().deltaTime, 0.0);
    EXPECT_EQ(scene.clock().unscaledTime, GetParam().expectedRealTime);
    // An infinite accumulator could never be worked off in fixed steps, because infinity minus a
    // step is still infinity, and a NaN would stay in each later sum.
    EXPECT_EQ(scene.clock().fixedAccumulator, 0.0);
    EXPECT_EQ(Time::timeScale(), GetParam().expectedTimeScale);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN makes ordered comparisons false, so a test such as delta < 0 does not catch it; it needs a
// row of its own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, UndefinedTimes,
                         ::testing::Values(UndefinedTimeCase{"NegativeDelta", -1, 1, 0, 1},
                                           UndefinedTimeCase{"NaNDelta", kNaN, 1, 0, 1},
                                           UndefinedTimeCase{"InfiniteDelta", kInf, 1, 0, 1},
                                           UndefinedTimeCase{"NegativeInfiniteDelta", -kInf, 1, 0, 1},
                                           UndefinedTimeCase{"InfiniteTimeScale", 0.25, kInfF, 0.25, 0},
                                           UndefinedTimeCase{"NaNTimeScale", 0.25, kNaNF, 0.25, 0},
                                           UndefinedTimeCase{"NegativeTimeScale", 0.25, -2, 0.25, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The scene passes itself to the constructor when it makes the module, and the stored pointer lets
// the test check that.
struct Counter {
    explicit Counter(Scene& s) : scene(&s) {}
    Scene* scene;
    int value = 0;
};

// The frame's passes skip a component whose class leaves a step at its empty
// default; however a class declares its step, the step runs.
struct StepCounts {
    int updates = 0, afterFrames = 0;
};
class PublicSteps : public engine::Component {
public:
    explicit PublicSteps(StepCounts& counts) : counts_(counts) {}
    void OnUpdate() override { ++counts_.updates; }
    void OnAfterFrame() override { ++counts_.afterFrames; }

protected:
    StepCounts& counts_;
};
// Outside code cannot name a protected override, so whatever tells an override from the empty
// default has to work without that access.
class ProtectedSteps : public engine::Component {
public:
    explicit ProtectedSteps(StepCounts& counts) : counts_(counts) {}

protected:
    void OnUpdate() override { ++counts_.updates; }
    void OnAfterFrame() override { ++counts_.afterFrames; }
    StepCounts& counts_;
};
class PrivateSteps : public engine::Component {
public:
    explicit PrivateSteps(StepCounts& counts) : counts_(counts) {}

private:
    void OnUpdate() override { ++counts_.updates; }
    void OnAfterFrame() override { ++counts_.afterFrames; }
    StepCounts& counts_;
};
// Declares no step itself. The overrides sit in the base, so looking only at the class's own
// members would miss them.
class InheritsProtectedSteps : public ProtectedSteps {
    using ProtectedSteps::ProtectedSteps;
};
class InheritsPrivateSteps final : public PrivateSteps {
public:
    using PrivateSteps::PrivateSteps;
};
template <class Base>
class StepsThroughATemplate : public Base {
public:
    using Base::Base;
};
// Declares only the per-frame step; its after-frame step stays the default.
class UpdateOnly : public engine::Component {
public:
    explicit UpdateOnly(StepCounts& counts) : counts_(counts) {}

protected:
    void OnUpdate() override { ++counts_.updates; }
    StepCounts& counts_;
};

template <class C>
StepCounts CountSteps(int frames) {
    // Declared before the scene and so destroyed after it, because the component keeps a reference
    // to these counts.
    StepCounts counts;
    Scene scene;
    scene.CreateObject().AddComponent<C>(counts);
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    return counts;
}

TEST(Frame, EveryWayAClassDeclaresItsStepsRunsThem) {
    auto expectBoth = [](StepCounts c, const char* name) {
        EXPECT_EQ(c.updates, 3) << name;
        EXPECT_EQ(c.afterFrames, 3) << name;
    };
    expectBoth(CountSteps<PublicSteps>(3), "public");
    expectBoth(CountSteps<ProtectedSteps>(3), "protected");
    expectBoth(CountSteps<PrivateSteps>(3), "private");
    expectBoth(CountSteps<InheritsProtectedSteps>(3), "inherited protected");
    expectBoth(CountSteps<InheritsPrivateSteps>(3), "inherited private, final");
    expectBoth(CountSteps<StepsThroughATemplate<ProtectedSteps>>(3), "through a template");
    const StepCounts updateOnly = CountSteps<UpdateOnly>(3);
    EXPECT_EQ(updateOnly.updates, 3);
    EXPECT_EQ(updateOnly.afterFrames, 0);
}

TEST(Frame, ModulesAreMadeOncePerScene) {
    Scene scene;
    // FindModule only looks and gives null when there is none. Module makes one on first use and
    // returns the same one later, which is why the 3 can be read back.
    EXPECT_EQ(scene.FindModule<Counter>(), nullptr);
    scene.Module<Counter>().value = 3;
    EXPECT_EQ(scene.Module<Counter>().value, 3);
    EXPECT_EQ(scene.Module<Counter>().scene, &scene);
    Scene other;
    EXPECT_EQ(other.FindModule<Counter>(), nullptr);
}

TEST(Frame, ANewSceneIsCurrentAndStartsWithFreshClocks) {
    {
        // The block ends the first scene's life with changed clocks, leaving no current scene
        // until second is built.
        Scene first;
        first.Step(1.0);
        Time::SetTimeScale(0.5f);
        EXPECT_EQ(Scene::Current(), &first);
    }
    EXPECT_EQ(Scene::Current(), nullptr);
    Scene second;
    EXPECT_EQ(Scene::Current(), &second);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
