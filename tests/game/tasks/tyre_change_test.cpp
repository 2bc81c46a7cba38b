/*
 * Runs the bus and car tyre-change tasks frame by frame on a small stage and checks their five
 * steps, progress reports, hint hand and the timed chain that step 4 starts. Make() builds a task
 * with its rig and lifter, Start() carries it through step 1, and the tests then call
 * PerformAction() for the later steps. Lifter movements are read back from the audio log, since a
 * lift and a return play different clips. Waits are counted in frames, so a boundary is checked
 * one frame before it and again on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_log.hpp"
#include "game/tasks/global/tyre_chnage_bus.hpp"
#include "game/tasks/global/tyre_chnage_car.hpp"
#include "game/tools/animation_events_bus.hpp"
#include "tests/game/tasks/task_world.hpp"
#include "tests/game/tools/sound_world.hpp"

namespace {

using tasks_test::TaskWorld;

constexpr int kFramesPerSecond = 64;
// A tenth of a second is 6.4 frames, cut here to 6. Four steps spaced this way take 24 frames, so
// step 5 comes long before the lifter's return 8.5 s after step 4.
constexpr int kTenthOfASecond = 6;

// Adding 0.5 before the cast rounds to the nearest frame: 8.5 s gives 544.5, cut to 544. The cast
// cuts towards zero, so this holds for times of zero or more.
int FramesFor(double seconds) {
    return static_cast<int>(seconds * kFramesPerSecond + 0.5);
}

// A tyre-change task as the stage's only task, with its hint hand, its rig's
// animator (the three states, 1 s each) and its lifter beside it on the
// stage. The lifter's clips tell its lifts ("jack 0") from its returns
// ("jack 1").
class TyreChangeTest : public TaskWorld {
protected:
    TyreChangeTest() { tools_test::AddAudioManager(scene, true); }

    template <class T>
    T& Make() {
        T& task = AddTask<T>("Tyres");
        task.isProgression = true;
        hand = &Part(task.gameObject(), "hand", false);
        task.handHolding = hand;
        engine::GameObject& rig = task.gameObject().CreateChild("rig");
        animator = &rig.AddComponent<engine::Animator>();
        for (const char* state : {"ScrewUnFolding", "tyreOut", "ScrewFolding"})
            animator->AddState({state, 1.0f});
        task.screwAnimator = animator;
        engine::GameObject& lifterObject = stage->gameObject().CreateChild("lifter");
        // The lifter stays off while its component is added and its parent and clips are filled
        // in, so its start-up, which plays a clip, finds them ready once the object is switched
        // on.
        lifterObject.SetActive(false);
        using Lifter = std::remove_pointer_t<decltype(task.handler.get())>;
        // Lifter is whatever type the task's handler points to, so one Make() serves both task
        // classes.
        auto& lifter = lifterObject.AddComponent<Lifter>();
        lifter.lifterParent = &lifterObject.CreateChild("lift");
        for (const char* clip : {"jack 0", "jack 1", "jack 2"})
            lifter.jackAudioClips.push_back(engine::AudioClip::Create(clip, 0.2f));
        lifterObject.SetActive(true);
        task.handler = &lifter;
        return task;
    }

    // Switched on by the stage's first frame, started again at the second.
    void Start() { Frames(2); }

    int Lifts() const { return Count("jack 0"); }
    int Returns() const { return Count("jack 1"); }
    // Matches the exact clip name over the plays the log holds. The cast lets the const counters
    // look up a log that is reached through a non-const scene.
    int Count(const std::string& clip) const {
        int n = 0;
        for (const auto& play : engine::AudioLog::Of(const_cast<engine::Scene&>(scene)).plays())
            if (play.clip == clip) ++n;
        return n;
    }

    // Both point into the task that Make() built last, so they change when a test builds a second
    // one after NewStage().
    engine::GameObject* hand = nullptr;
    engine::Animator* animator = nullptr;
};

// Runs a road against either task kind.
template <class T>
struct Kind {
    using Task = T;
};

template <class K>
class BothTasks : public TyreChangeTest {};

using Kinds = ::testing::Types<Kind<TyreChnageBus>, Kind<TyreChnageCar>>;
class KindNames {
public:
    template <class K>
    static std::string GetName(int) {
        return std::is_same_v<typename K::Task, TyreChnageBus> ? "Bus" : "Car";
    }
};
TYPED_TEST_SUITE(BothTasks, Kinds, KindNames);

// The overload is picked by the pointer's static type alone; the pointer itself is never read.
constexpr bool IsCar(const TyreChnageBus*) {
    return false;
}
constexpr bool IsCar(const TyreChnageCar*) {
    return true;
}

TYPED_TEST(BothTasks, FiveQuickStepsReportFifthsPlayTheRigInOrderAndEndOnce) {
    auto& task = this->template Make<typename TypeParam::Task>();
    const bool car = IsCar(&task);
    this->Start();
    EXPECT_EQ(task.stepCount, 1);
    EXPECT_EQ(this->stage->progressTask, 0.0f) << "step 1 reported before the bar opened";
    EXPECT_EQ(this->Lifts(), 3) << "the lifter's own start-up, and step 1 at the enable and the first update";

    // Step n reports n / 5, so steps 2 to 5 give 0.4 to 1.0. Step 5 leaves the rig in step 4's
    // state, which is why ScrewFolding stands twice.
    const std::pair<float, const char*> steps[] = {
        {0.4f, "ScrewUnFolding"}, {0.6f, "tyreOut"}, {0.8f, "ScrewFolding"}, {1.0f, "ScrewFolding"}};
    for (const auto& [progress, state] : steps) {
        SCOPED_TRACE(progress);
        task.PerformAction();
        this->Frames(kTenthOfASecond);
        EXPECT_FLOAT_EQ(this->stage->progressTask, progress);
        EXPECT_EQ(this->animator->currentState(), state);
        EXPECT_EQ(this->completions, progress == 1.0f ? 1 : 0);
        EXPECT_FALSE(this->hand->activeSelf());
    }
    EXPECT_FALSE(task.inputEnabled);
    EXPECT_EQ(this->Returns(), car ? 1 : 0) << "only the car's lifter goes back as the task ends";

    task.PerformAction();
    task.Complete();
    // 12 s runs past both points of the chain, 8.5 s and 11 s after step 4, so a second ending or
    // return would show in the counts below.
    this->Frames(FramesFor(12));
    EXPECT_EQ(task.stepCount, 5) << "steps after the end are ignored";
    EXPECT_EQ(this->completions, 1) << "nor does a late Complete() or the step-4 chain end it again";
    EXPECT_EQ(this->Returns(), 1) << "the bus's chain still sends its lifter back; the car's does not again";
}

TYPED_TEST(BothTasks, WithoutAFifthStepTheTaskEndsItselfElevenSecondsAfterStepFour) {
    auto& task = this->template Make<typename TypeParam::Task>();
    this->Start();
    for (int step = 2; step <= 4; ++step) task.PerformAction();
    // 543 frames stop one short of the lifter's return, and the next single frame makes 544, or
    // 8.5 s. The later pair does the same with 160 frames, ending at 704, or 11 s.
    this->Frames(FramesFor(8.5) - 1);
    EXPECT_EQ(this->Returns(), 0);
    this->Frames(1);
    EXPECT_EQ(this->Returns(), 1) << "the lifter goes back 8.5 s after step 4";
    EXPECT_TRUE(task.inputEnabled);
    this->Frames(FramesFor(2.5) - 1);
    EXPECT_EQ(this->completions, 0);
    this->Frames(1);
    EXPECT_EQ(this->completions, 1) << "and the task ends 2.5 s later";
    EXPECT_FALSE(task.inputEnabled);
    EXPECT_FLOAT_EQ(this->stage->progressTask, 0.8f) << "the chain reports nothing";
    this->Frames(FramesFor(20));
    EXPECT_EQ(this->Returns(), 1) << "the car's Complete() does not send it back twice";
    EXPECT_EQ(this->completions, 1);
}

TYPED_TEST(BothTasks, AFifthStepThreeSecondsAfterStepFourEndsItOnceAndSwitchingOffDropsTheChain) {
    for (bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "switched off 5 s after step 4" : "a fifth step 3 s after step 4");
        // Both rounds expect counts that begin at zero, so the second needs a stage and an audio
        // log without the first one's completions and returns.
        this->NewStage();
        engine::AudioLog::Of(this->scene).Clear();
        auto& task = this->template Make<typename TypeParam::Task>();
        const bool car = IsCar(&task);
        this->Start();
        for (int step = 2; step <= 4; ++step) task.PerformAction();
        this->Frames(FramesFor(3));
        if (!switchedOff) {
            task.PerformAction();
            EXPECT_EQ(this->completions, 1);
            EXPECT_EQ(this->Returns(), car ? 1 : 0);
        }
        // These 2 s bring both rounds to 5 s after step 4, before the return at 8.5 s, so
        // switching off catches the whole chain still pending. The 10 s after that reach 15 s,
        // past its end at 11 s.
        this->Frames(FramesFor(2));
        if (switchedOff) task.gameObject().SetActive(false);
        this->Frames(FramesFor(10));
        EXPECT_EQ(this->completions, switchedOff ? 0 : 1);
        EXPECT_EQ(this->Returns(), switchedOff ? 0 : 1)
            << "the bus keeps its chain's return after an early fifth step";
    }
}

TYPED_TEST(BothTasks, WithoutAStageTheStepsStillRunToTheEnd) {
    auto& task = this->template Make<typename TypeParam::Task>();
    // Cleared before the first frame, because the task is switched on there. The stage object
    // itself stays, so its untouched progress can still be read.
    this->level->tempStage = nullptr;
    this->Start();
    for (int step = 2; step <= 5; ++step) task.PerformAction();
    EXPECT_EQ(task.stepCount, 5);
    EXPECT_EQ(this->completions, 1);
    EXPECT_EQ(this->stage->progressTask, 0.0f) << "no stage was found, so none was told";
}

TEST_F(TyreChangeTest, TheHintHandShowsAfterEachStepsWaitAndEarlierWaitsAreNotCancelled) {
    auto& task = Make<TyreChnageCar>();
    Start();
    Frames(FramesFor(4.5));
    EXPECT_TRUE(hand->activeSelf()) << "4.5 s after step 1";
    task.PerformAction();
    EXPECT_FALSE(hand->activeSelf());
    Frames(FramesFor(1));
    task.PerformAction();  // step 3, 1 s into step 2's 6 s
    Frames(FramesFor(2.5) - 1);
    EXPECT_FALSE(hand->activeSelf());
    Frames(1);
    EXPECT_TRUE(hand->activeSelf()) << "2.5 s after step 3";
    task.PerformAction();  // step 4 schedules no hand
    EXPECT_FALSE(hand->activeSelf());
    // Step 2 is 1 + 2.5 = 3.5 s old here, which leaves 2.5 s of its 6 s: 159 frames keep the hand
    // hidden and the 160th shows it, although steps 3 and 4 came in between.
    Frames(FramesFor(6 - 1 - 2.5) - 1);
    EXPECT_FALSE(hand->activeSelf());
    Frames(1);
    EXPECT_TRUE(hand->activeSelf()) << "step 2's wait ran out 6 s after it";
}

TEST_F(TyreChangeTest, ARigWithoutAStateWarnsAndTheStepStillCounts) {
    auto& task = Make<TyreChnageBus>();
    Start();
    // With the rig switched off the step cannot start its state; it logs a warning with the
    // state's name and counts on to 2.
    animator->gameObject().SetActive(false);
    task.PerformAction();
    EXPECT_EQ(task.stepCount, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ScrewUnFolding"));
    task.screwAnimator = nullptr;
    task.handHolding = nullptr;
    task.handler = nullptr;
    for (int step = 3; step <= 5; ++step) task.PerformAction();
    EXPECT_EQ(completions, 1) << "missing parts are skipped";
}

TEST_F(TyreChangeTest, TheBusRigsRemoveCarTyreEventTakesAStepOnlyWhileTheStepsRun) {
    auto& task = Make<TyreChnageBus>();
    auto& relay = animator->gameObject().AddComponent<AnimationEventsBus>();
    relay.tyreChanger = &task;
    animator->AddState({"unscrewed", 0.5f, false, {{0.25f, "removeCarTyre"}}});
    Start();
    // Each round plays the state for 32 frames, its full 0.5 s, so its event fires once and the
    // relay takes one step. The first four rounds are steps 2 to 5; the last comes after the end
    // and changes nothing.
    for (float expected : {0.4f, 0.6f, 0.8f, 1.0f, 1.0f}) {
        animator->Play("unscrewed");
        Frames(32);
        EXPECT_FLOAT_EQ(stage->progressTask, expected);
    }
    EXPECT_EQ(task.stepCount, 5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TyreChangeTest, TheViewsPlaceTheMainCameraAndNeedTheirCameraAndTarget) {
    auto& car = Make<TyreChnageCar>();
    car.ChangeCameraVew();  // no camera, no target
    car.mainCamera = mainCamera;
    car.ChangeCameraVew();  // no target
    EXPECT_EQ(mainCamera->transform().position(), engine::Vector3(0, 0, -10));
    auto& body = scene.CreateObject("jeep");
    body.transform().SetPosition({1.5f, -1, 0});
    car.jeepWithouTyres = &body;
    car.ChangeCameraVew();
    // The camera goes to the target plus (0, 2, -5), so (1.5, -1, 0) gives (1.5, 1, -5). The
    // projected point below also pins the camera's rotation, which its position alone would not.
    EXPECT_TRUE(engine::Vector3::Approximately(mainCamera->transform().position(), {1.5f, 1, -5}));
    const engine::Vector3 seen = mainCamera->WorldToScreenPoint(body.transform().position());
    EXPECT_NEAR(seen.x, 500, 1e-2f);
    EXPECT_NEAR(seen.y, 500, 1e-2f);

    NewStage();
    auto& bus = Make<TyreChnageBus>();
    // 3 differs from the 5 that the view sets, so the size tells a call that did nothing from one
    // that worked.
    mainCamera->SetOrthographicSize(3);
    bus.ChangeCameraVew();
    EXPECT_EQ(mainCamera->orthographicSize(), 3.0f) << "no camera set: nothing";
    bus.mainCamera = mainCamera;
    bus.ChangeCameraVew();
    EXPECT_EQ(mainCamera->transform().position(), engine::Vector3(0, 0, -10));
    EXPECT_EQ(mainCamera->orthographicSize(), 5.0f);
}

}  // namespace
