/*
 * Plays small hand-built stages inside a whole game world and checks how a stage runs its tasks
 * from first to last. Builders fill a stage with tasks whose objects are off; the manager creates
 * the stage, the stage switches on one task at a time, and a finished task moves it on until the
 * last one ends the stage. Vehicles 0 and 1 use the first task model, 2 and 3 the second, which
 * has its own start and completion rules. Most tests only let time run or press the screen, then
 * look at the stage, the manager, the store or the log.
 */
#include "game/level/car_stage.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/core/helper.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/car_task.hpp"
#include "game/level/z_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using game_test::GameWorld;
using game_test::StageBuilder;
constexpr double kFrame = GameWorld::kFrame;

// A first-model task that only counts its starts.
class CountingTask : public zTask {
public:
    int starts = 0;
    void StartTask(CarStage* stage) override {
        // The base start must still run, because it does the task's real work, such as showing its
        // progress or its first camera view.
        zTask::StartTask(stage);
        ++starts;
    }
};

// A second-model task that records its start.
class RecordingCarTask : public Tarsk::CarTask {};

// A stage holding both kinds of task, so the vehicle index alone picks the model.
StageBuilder BothModels(int firstModelTasks = 2) {
    // The count is captured by value, as the builder runs long after this function has returned.
    return [firstModelTasks](engine::GameObject& root, CarStage& stage) {
        for (int i = 0; i < firstModelTasks; ++i) {
            auto& task = root.CreateChild("task" + std::to_string(i));
            // Switched off before the component is added, so the task's enable step waits until
            // the stage switches the object on.
            task.SetActive(false);
            stage._tasks.push_back(&task.AddComponent<CountingTask>());
        }
        for (int i = 0; i < 2; ++i) {
            auto& task = root.CreateChild("carTask" + std::to_string(i));
            task.SetActive(false);
            stage._carTasks.push_back(&task.AddComponent<RecordingCarTask>());
        }
    };
}

class CarStageTest : public ::testing::Test {
protected:
    // The outer list holds the vehicles and the inner one each vehicle's stages, so `{{}, {},
    // {BothModels()}}` gives only vehicle 2 a stage. The store is not cleared, so progress saved
    // in one world is still there in the next.
    void Make(std::vector<std::vector<StageBuilder>> vehicles) {
        // The old world is destroyed before a new one is built on the same store.
        world.reset();
        world = std::make_unique<GameWorld>(store, vehicles);
        UILoading::Hide();
        UIGameplay::Show();
    }
    // Returns the manager's current stage. Playing another stage replaces it, so a test that plays
    // again must take the new reference.
    CarStage& Play(int vehicle, int stage = 0) {
        world->manager->PlaytLevelStage(vehicle, stage);
        // The stage comes 0.5 s later, starts in the next frame and switches
        // its first task on, which starts in the frame after.
        world->Run(0.5 + 2 * kFrame);
        return *world->manager->tempStage;
    }
    Tarsk::ProgressBar& Bar() { return *UIGameplay::Instance()->progressBar; }
    TopBar& Top() { return *UIGameplay::Instance()->topBar; }

    // The store and the log are declared before the world and so outlive it when the fixture is
    // destroyed.
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    std::unique_ptr<GameWorld> world;
};

TEST_F(CarStageTest, TheVehicleIndexAloneChoosesTheTaskModel) {
    // Each stage holds tasks of both models, so a wrong choice would show as the wrong object
    // being on.
    Make({{BothModels()}, {BothModels()}, {BothModels()}, {BothModels()}});
    for (int vehicle : {0, 1, 2, 3}) {
        CarStage& stage = Play(vehicle);
        const bool firstModel = vehicle <= 1;
        EXPECT_EQ(stage._tasks[0]->gameObject().activeSelf(), firstModel) << vehicle;
        EXPECT_EQ(stage._carTasks[0]->gameObject().activeSelf(), !firstModel) << vehicle;
        EXPECT_FALSE(stage._tasks[1]->gameObject().activeSelf());
        EXPECT_FALSE(stage._carTasks[1]->gameObject().activeSelf());
    }
}

TEST_F(CarStageTest, LoadNextTaskIsDebouncedAndTheLastTaskEndsTheStage) {
    // The second stage gives the manager somewhere to go when the first one ends.
    Make({{BothModels(3), BothModels(3)}});
    CarStage& stage = Play(0);
    stage.LoadNextTask();
    stage.LoadNextTask();
    EXPECT_EQ(stage.idStage, 1) << "two calls within 0.15 s advance one task";
    // Lets the debounce run out, so that the next call counts again.
    world->Run(0.15);
    stage.LoadNextTask();
    EXPECT_EQ(stage.idStage, 2);
    EXPECT_TRUE(stage._tasks[2]->gameObject().activeSelf());
    EXPECT_FALSE(stage._tasks[1]->gameObject().activeSelf());
    world->Run(0.2);
    stage.LoadNextTask();
    EXPECT_TRUE(log.Contains("LoadNextTask"));
    // The end of the stage is read from the manager, since the stage itself may be replaced from
    // here on.
    EXPECT_EQ(world->manager->stageCurrent, 1);
}

TEST_F(CarStageTest, ATaskObjectSwitchedOnForTheFirstTimeStartsTwice) {
    Make({{BothModels()}});
    CarStage& stage = Play(0);
    // The stage lists its tasks by their base type, and only the test's own type has the counter.
    auto* task = dynamic_cast<CountingTask*>(stage._tasks[0].get());
    EXPECT_EQ(task->starts, 2) << "enable and first update";
    // Switches the same object on again. Its first update is already behind it, so only the enable
    // step starts the task. Whatever StartTask() does must therefore bear being run twice on the
    // first visit.
    stage.LoadStage(0);
    EXPECT_EQ(task->starts, 3) << "a later switch-on starts once more";
}

TEST_F(CarStageTest, ProgressAtOrAboveTheThresholdCompletesTheDisplayAndLaterReportsAreIgnored) {
    Make({{BothModels()}});
    CarStage& stage = Play(0);
    stage.InitProgressTask(true);
    // Just below the threshold of 0.99 the value is kept as reported; from 0.99 on it becomes a
    // full 1 and the display closes.
    stage.UpdateProgressTask(0.989f);
    EXPECT_TRUE(stage.showProgress);
    EXPECT_FLOAT_EQ(stage.progressTask, 0.989f);
    stage.UpdateProgressTask(0.99f);
    EXPECT_FALSE(stage.showProgress);
    EXPECT_FLOAT_EQ(stage.progressTask, 1.0f);
    stage.UpdateProgressTask(0.5f);
    EXPECT_FLOAT_EQ(stage.progressTask, 1.0f) << "ignored until the next display";
    // Gives the bar time to fill up and slide out to its resting place at (0, 200).
    world->Run(0.35 + 0.4 + kFrame);
    EXPECT_EQ(Bar().progressHolder->anchoredPosition(), engine::Vector2(0, 200)) << "slid out";
    EXPECT_FLOAT_EQ(Bar().fillBar->fillAmount(), 1.0f);
}

TEST_F(CarStageTest, PressingDuringAProgressTaskFadesTheTopBarOutAndReleasingBringsItBack) {
    Make({{BothModels()}});
    CarStage& stage = Play(0);
    stage.InitProgressTask(true);
    world->Run(0.6);
    world->input.Press({540, 960});
    // Confirms the premise of the test: the press lands on the playing field and not on a piece of
    // UI.
    ASSERT_FALSE(Tarsk::Helper::IsPointerOverUIObject());
    world->Run(1.2);
    EXPECT_TRUE(stage.isFadeOut);
    EXPECT_FLOAT_EQ(Top().canvasGroup->alpha(), 0.0f);
    world->input.Release({540, 960});
    world->Run(0.6);
    EXPECT_FALSE(stage.isFadeOut);
    EXPECT_FLOAT_EQ(Top().canvasGroup->alpha(), 1.0f);
}

TEST_F(CarStageTest, TheConnectivityCheckShowsAndHidesTheNoInternetNoticeEveryThreeSeconds) {
    Make({{BothModels()}});
    Play(0);
    world->services.device.SetReachability(services::NetworkReachability::NotReachable);
    // A full period of 3 s holds one check wherever the cycle stands, so the test need not know
    // when the last one was.
    world->Run(3.0);
    ASSERT_NE(UINoInternet::Instance(), nullptr);
    EXPECT_TRUE(UINoInternet::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(world->manager->isPlay);
    world->services.device.SetReachability(services::NetworkReachability::ViaLocalAreaNetwork);
    world->Run(3.0);
    // Hidden may mean that the notice no longer exists or that its object is off; both are
    // accepted.
    EXPECT_FALSE(UINoInternet::Instance() && UINoInternet::Instance()->gameObject().activeSelf());
    // Play is paused while the notice is up, and the check that hides it also lets play go on.
    EXPECT_TRUE(world->manager->isPlay);
}

TEST_F(CarStageTest, SecondModelTasksRunInTurnAndTheLastOneStaysOn) {
    Make({{}, {}, {BothModels()}});
    CarStage& stage = Play(2);
    auto& first = *stage._carTasks[0];
    int completions = 0;
    // Release() leaves the listener attached although no connection is kept to hold it.
    first.OnComplete.AddListener([&] { ++completions; }).Release();
    first.CompleteTaskWithDelay(1.0f);
    world->Run(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_TRUE(stage._carTasks[1]->gameObject().activeSelf());
    EXPECT_TRUE(stage.IsTaskLast());
    // The first task's object went off when it completed, but the last one has no successor to
    // make way for.
    stage._carTasks[1]->CompleteTaskWithDelay(0.0f);
    world->Run(kFrame * 2);
    EXPECT_TRUE(stage._carTasks[1]->gameObject().activeSelf()) << "the last task keeps its object on";
}

TEST_F(CarStageTest, ASecondModelStartBehindTheCoverWaitsHalfASecondOfRealTimeEvenWhenTheGameIsFrozen) {
    Make({{}, {}, {[](engine::GameObject& root, CarStage& stage) {
              auto& task = root.CreateChild("carTask");
              task.SetActive(false);
              auto& carTask = task.AddComponent<RecordingCarTask>();
              carTask.isTransitionEffect = true;
              stage._carTasks.push_back(&carTask);
          }}});
    world->manager->PlaytLevelStage(2, 0);
    // One frame less than Play() runs, so that time is frozen right after the stage has started
    // and the whole wait falls into frozen time.
    world->Run(0.5 + kFrame);
    CarStage& stage = *world->manager->tempStage;
    engine::Time::SetTimeScale(0.0f);
    // Stops two frames short of half a second to show that the task is still off; the next two
    // frames complete the wait. A wait in game time would never end here.
    world->Run(0.5 - 2 * kFrame);
    EXPECT_FALSE(stage._carTasks[0]->gameObject().activeSelf());
    world->Run(2 * kFrame);
    EXPECT_TRUE(stage._carTasks[0]->gameObject().activeSelf());
}

// Counts what a second-model task's hooks report.
struct TaskHooks {
    // The listeners hold the address of this object, so it must stay where it was built and not be
    // copied or moved.
    explicit TaskHooks(Tarsk::CarTask& task)
        : started(task.OnStart.AddListener([this] { ++starts; })),
          completed(task.OnComplete.AddListener([this] { ++completions; })) {}
    // The counters come before the connections, so they are set up before a listener can touch
    // them and are destroyed after the connections.
    int starts = 0;
    int completions = 0;
    engine::Connection started;
    engine::Connection completed;
};

TEST_F(CarStageTest, ASecondModelTaskCompletesOncePerStartAndARepeatOnlyWarns) {
    // Two stages, so that a last task completing twice would show as a second move of the manager.
    Make({{}, {}, {BothModels(), BothModels()}});
    CarStage& stage = Play(2);
    auto& first = *stage._carTasks[0];
    auto& last = *stage._carTasks[1];
    TaskHooks firstHooks(first);
    TaskHooks lastHooks(last);

    first.CompleteTaskWithDelay(0.5f);
    world->Run(0.25);
    // Comes while the first completion is still pending. If it counted, it would fire at 0.75 s
    // and move the stage on a second time.
    first.CompleteTaskWithDelay(0.5f);
    world->Run(1.0);
    EXPECT_EQ(firstHooks.completions, 1);
    // Unlike a first-model task, which starts on enable and again on its first update, this one
    // starts a single time.
    EXPECT_EQ(lastHooks.starts, 1) << "the next task starts once";
    EXPECT_EQ(stage.taskId, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "carTask0")) << "the warning names the task";

    last.CompleteTaskWithDelay(0.5f);
    // Here both calls come in the same frame, with no time between them.
    last.CompleteTaskWithDelay(0.5f);
    world->Run(1.0);
    EXPECT_EQ(lastHooks.completions, 1);
    EXPECT_EQ(world->manager->stageCurrent, 1) << "one stage further, not two";
    EXPECT_EQ(store.GetInt("StageUnlock_2"), 1);
}

TEST_F(CarStageTest, StartingASecondModelTaskAgainArmsItsNextCompletion) {
    Make({{}, {}, {BothModels()}});
    CarStage& stage = Play(2);
    auto& first = *stage._carTasks[0];
    TaskHooks hooks(first);
    first.CompleteTaskWithDelay(0.0f);
    world->Run(2 * kFrame);
    // Starting the task again lifts the once-per-start limit, so the second completion counts and
    // causes no warning.
    first.StartTask(&stage);
    first.CompleteTaskWithDelay(0.0f);
    world->Run(2 * kFrame);
    EXPECT_EQ(hooks.completions, 2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "carTask0"));
}

TEST_F(CarStageTest, ACompletionPendingWhenTheNextStageIsPlayedDoesNothing) {
    Make({{}, {}, {BothModels(), BothModels()}});
    CarStage& stage = Play(2);
    TaskHooks hooks(*stage._carTasks[0]);
    stage._carTasks[0]->CompleteTaskWithDelay(0.5f);
    // The next stage also takes 0.5 s to appear, about when the old completion would have fired.
    // The run of 1 s covers both.
    world->manager->PlaytLevelStage(2, 1);
    world->Run(1.0);
    EXPECT_EQ(hooks.completions, 0);
    // The manager stands at stage 1 because it was asked to play it. The unlock value still at 0
    // shows that no completion moved it there.
    EXPECT_EQ(world->manager->stageCurrent, 1);
    EXPECT_EQ(store.GetInt("StageUnlock_2"), 0) << "no stage was finished";
    EXPECT_EQ(world->Running(), "v2s1");
}

TEST_F(CarStageTest, ACompletionDelayBelowZeroOrNotANumberCountsAsZero) {
    struct Case {
        float delay;
        bool warned;
    };
    // A negative delay is quietly taken as 0, while NaN and infinity are also reported with a
    // warning.
    for (Case c : {Case{-1.0f, false}, Case{std::numeric_limits<float>::quiet_NaN(), true},
                   Case{std::numeric_limits<float>::infinity(), true}}) {
        Make({{}, {}, {BothModels()}});
        CarStage& stage = Play(2);
        TaskHooks hooks(*stage._carTasks[0]);
        // The log belongs to the fixture and would still hold the warning of the case before.
        log.Clear();
        stage._carTasks[0]->CompleteTaskWithDelay(c.delay);
        // Even a delay of 0 completes in a later frame, so a caller can still finish its own work
        // before the listeners run.
        EXPECT_EQ(hooks.completions, 0) << "never inside the call";
        world->Run(kFrame);
        EXPECT_EQ(hooks.completions, 1) << c.delay;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "taken as 0"), c.warned) << c.delay;
    }
}

TEST_F(CarStageTest, ATaskThatNoStageStartedOnlyRaisesOnComplete) {
    Make({{}, {}, {BothModels()}});
    // Created straight in the scene, so no stage ever hands itself to this task. With none to move
    // on, the completion raises the event and leaves the object on.
    auto& object = world->scene.CreateObject("loose task");
    auto& task = object.AddComponent<RecordingCarTask>();
    TaskHooks hooks(task);
    task.CompleteTaskWithDelay(0.0f);
    world->Run(kFrame);
    EXPECT_EQ(hooks.completions, 1);
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(CarStageTest, SecondModelTasksStartAndCompleteByName) {
    Make({{}, {}, {BothModels()}});
    CarStage& stage = Play(2);
    auto& second = *stage._carTasks[1];
    TaskHooks hooks(second);
    // Operations are found by their text at run time. Renaming one in the code without changing
    // such strings would only show when the call is made.
    second.CallOperation("OnStartTask");
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(hooks.starts, 1);
    // The argument after the name is passed on to the operation, here as the delay in seconds.
    second.CallOperation("CompleteTaskWithDelay", 0.25f);
    world->Run(0.25);
    EXPECT_EQ(hooks.completions, 1);
}

TEST_F(CarStageTest, TheDoneEffectRestartsAndGoesOffAfterOneAndAHalfSecondsOfRealTime) {
    Make({{[](engine::GameObject& root, CarStage& stage) {
        // Runs the ordinary builder first and then adds the effect object to the same stage.
        BothModels()(root, stage);
        stage.doneVfx = root.CreateChild("vfx");
    }}});
    CarStage& stage = Play(0);
    stage.DoneEffect();
    EXPECT_TRUE(stage.doneVfx->activeSelf());
    world->Run(1.5);
    EXPECT_FALSE(stage.doneVfx->activeSelf());
}

// --- First task model: camera views ----------------------------------------

StageBuilder ViewTask(int views, bool overlayOrthographic) {
    return [=](engine::GameObject& root, CarStage& stage) {
        auto& overlay = root.CreateChild("Overlay");
        auto& overlayCamera = overlay.AddComponent<engine::Camera>();
        overlayCamera.SetOrthographic(overlayOrthographic);
        stage._overlayCamera = &overlayCamera;
        auto& taskObject = root.CreateChild("task");
        taskObject.SetActive(false);
        auto& task = taskObject.AddComponent<CountingTask>();
        // Kept short, so a run of 0.5 s is enough for the camera's move to end.
        task.cameraTweenDuration = 0.25f;
        for (int i = 0; i < views; ++i) {
            auto& view = root.CreateChild("View" + std::to_string(i));
            view.transform().SetPosition({static_cast<float>(i), 1, -10});
            auto& cameraView = view.AddComponent<CameraView>();
            cameraView.cameraMobilePosition = {10.0f + i, 0, -10};
            cameraView.cameraMobileSize = 3.0f + i;
            task._cameraViews.push_back(&cameraView);
        }
        stage._tasks.push_back(&task);
    };
}

TEST_F(CarStageTest, CameraViewsAreVisitedInOrderAndWrap) {
    Make({{ViewTask(3, true)}});
    CarStage& stage = Play(0);
    auto& task = *stage._tasks[0];
    std::vector<int> started;
    for (int i = 0; i < 3; ++i)
        task._cameraViews[i]->onViewStart.AddListener([&started, i] { started.push_back(i); }).Release();
    // Play() has already started the first view before the listeners were attached. Loading the
    // task again starts view 0 once more, this time recorded.
    stage.LoadStage(0);
    // Five calls after view 0 give 1, 2, 0, 1, 2, so after the last view the order begins again.
    for (int i = 0; i < 5; ++i) task.NextCameraView();
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_TRUE(log.Contains("Camera 0.25 view startView0"));
}

TEST_F(CarStageTest, AnOrthographicMainCameraEndsAtTheMobilePoseAndTheOverlaySetsTheView) {
    struct Case {
        bool mainOrthographic;
        bool overlayOrthographic;
        engine::Vector3 mainEnd;
        bool viewSet;
    };
    // With an orthographic main camera, x ends at 10 from the mobile pose; otherwise the camera
    // ends at the view's own position, x = 0 and y = 1. Whether the view counts as set depends on
    // the overlay camera alone.
    for (Case c : {Case{true, true, {10, 0, -10}, true}, Case{false, true, {0, 1, -10}, true},
                   Case{true, false, {10, 0, -10}, false}}) {
        Make({{ViewTask(1, c.overlayOrthographic)}});
        // Must come before Play(), because the camera starts to move as soon as the task does.
        world->camera->SetOrthographic(c.mainOrthographic);
        CarStage& stage = Play(0);
        int viewSet = 0;
        stage._tasks[0]->_cameraViews[0]->onViewSet.AddListener([&] { ++viewSet; }).Release();
        world->Run(0.5);
        const engine::Vector3 p = world->camera->transform().position();
        EXPECT_NEAR(p.x, c.mainEnd.x, 1e-4);
        EXPECT_NEAR(p.y, c.mainEnd.y, 1e-4);
        // The size comes from the mobile pose and is checked only for an orthographic camera, the
        // one kind that uses it.
        if (c.mainOrthographic) {
            EXPECT_FLOAT_EQ(world->camera->orthographicSize(), 3.0f);
        }
        // Asks only whether the event was raised, not how often.
        EXPECT_EQ(viewSet > 0, c.viewSet);
    }
}

// --- First task model: progress from masks --------------------------------------

StageBuilder MaskTask(int masks, engine::ScratchMode mode, bool progression = true) {
    return [=](engine::GameObject& root, CarStage& stage) {
        auto& taskObject = root.CreateChild("task");
        taskObject.SetActive(false);
        auto& task = taskObject.AddComponent<CountingTask>();
        task.isProgression = progression;
        for (int i = 0; i < masks; ++i) {
            auto& maskObject = root.CreateChild("mask" + std::to_string(i));
            maskObject.AddComponent<engine::SpriteRenderer>().SetSprite(
                engine::Sprite::Create("dirt", {0, 0, 10, 10}, 10));
            auto& mask = maskObject.AddComponent<engine::ScratchMask>();
            mask.SetMode(mode);
            // Keeps the pointer from scratching, so a mask changes only when a test fills it.
            mask.SetInputEnabled(false);
            task._scratchCardManagers.push_back(&mask);
        }
        stage._tasks.push_back(&task);
    };
}

TEST_F(CarStageTest, OneMaskReportsItsProgressRestoreReportsTheRestAndSeveralMasksReportNothing) {
    struct Case {
        int masks;
        engine::ScratchMode mode;
        float reported;  // -1: nothing reaches the stage
    };
    // A filled mask reports 1 when erasing and 1 - 1 = 0 when restoring. With two masks nothing
    // reaches the stage, so its progress stays at 0 and its display stays open.
    for (Case c : {Case{1, engine::ScratchMode::Erase, 1.0f}, Case{1, engine::ScratchMode::Restore, 0.0f},
                   Case{2, engine::ScratchMode::Erase, -1.0f}}) {
        Make({{MaskTask(c.masks, c.mode)}});
        CarStage& stage = Play(0);
        // The display has to be open first, because a closed one ignores reports.
        ASSERT_TRUE(stage.showProgress);
        stage._tasks[0]->_scratchCardManagers[0]->Fill();
        if (c.reported < 0) {
            EXPECT_FLOAT_EQ(stage.progressTask, 0.0f);
            EXPECT_TRUE(stage.showProgress);
        } else {
            EXPECT_FLOAT_EQ(stage._tasks[0]->progressTask, c.reported);
        }
    }
}

TEST_F(CarStageTest, ANonProgressTaskClosesTheProgressDisplay) {
    Make({{MaskTask(1, engine::ScratchMode::Erase, false)}});
    CarStage& stage = Play(0);
    EXPECT_FALSE(stage.showProgress);
    world->Run(0.5);
    // The bar ends at the same place as after a finished progress task.
    EXPECT_EQ(Bar().progressHolder->anchoredPosition(), engine::Vector2(0, 200));
}

// --- The tap-to-finish task ---------------------------------------------------------

StageBuilder TapTasks(int count, bool clickable = true) {
    return [=](engine::GameObject& root, CarStage& stage) {
        for (int i = 0; i < count; ++i) {
            auto& taskObject = root.CreateChild("tap" + std::to_string(i));
            taskObject.SetActive(false);
            auto& task = taskObject.AddComponent<BasicTask>();
            task.isClickable = clickable;
            stage._tasks.push_back(&task);
        }
    };
}

TEST_F(CarStageTest, ABasicTaskCompletesOnTheFirstPressOutsideUiOnlyWhenClickable) {
    for (bool clickable : {true, false}) {
        // Two tasks, so one tap moves the stage on without ending it.
        Make({{TapTasks(2, clickable), TapTasks(1)}});
        CarStage& stage = Play(0);
        world->Tap();
        world->Run(0.2);
        EXPECT_EQ(stage.idStage, clickable ? 1 : 0) << clickable;
    }
}

// A player's quick double tap: the first ends a tap task and starts the stage's
// 0.15 s debounce, the second lands on the task that has just come on. Before,
// inside or after the debounce, the stage must still come to its end.
TEST_F(CarStageTest, AQuickSecondTapNeverLeavesTheStageUnableToGoOn) {
    // The gaps are counted in frames from press to press. They are dense around the debounce,
    // where a press could be used up by a task whose request the stage then ignores.
    for (int gap : {2, 3, 5, 8, 9, 10, 12, 14, 20}) {
        SCOPED_TRACE("second press " + std::to_string(gap) + " frames after the first");
        Make({{TapTasks(3), TapTasks(1)}});
        CarStage& stage = Play(0);
        const engine::Vector2 at{540, 960};
        world->input.Press(at);
        world->scene.Step(kFrame);
        world->input.Release(at);
        // One frame has already been stepped while the finger was down, so the loop adds gap - 1
        // more. A gap of 2 thus steps exactly one frame here.
        for (int frame = 1; frame < gap; ++frame) world->scene.Step(kFrame);
        world->Tap(at);
        EXPECT_GE(stage.idStage, 1);
        // Whatever the second tap did, a player who goes on tapping ends the stage.
        for (int taps = 0; taps < 4 && world->manager->stageCurrent == 0; ++taps) {
            // Twice the debounce, so these taps are not held back by it.
            world->Run(0.3);
            world->Tap(at);
        }
        EXPECT_EQ(world->manager->stageCurrent, 1);
        // Exactly one such line: the stage ended, and it did not end twice. The log is then
        // cleared for the next gap.
        EXPECT_EQ(log.Count("LoadNextTask"), 1);
        log.Clear();
    }
}

TEST_F(CarStageTest, ABasicTaskStartsWithOnStartAndAPopAndClosesThroughTheStage) {
    int started = 0;
    Make({{[&started](engine::GameObject& root, CarStage& stage) {
        TapTasks(2)(root, stage);
        // Attached while the stage is being built, because the task's start already happens inside
        // Play().
        dynamic_cast<BasicTask&>(*stage._tasks[0]).onStart.AddListener([&started] { ++started; }).Release();
    }}});
    CarStage& stage = Play(0);
    auto& task = dynamic_cast<BasicTask&>(*stage._tasks[0]);
    EXPECT_EQ(started, 1) << "the enable step of a tap task does not start it; the first update does";
    // The pop begins with the start and is over within the half second run next.
    EXPECT_TRUE(task.isAnimating);
    world->Run(0.5);
    EXPECT_FALSE(task.isAnimating);
    EXPECT_EQ(task.transform().localScale(), engine::Vector3(1, 1, 1));
    // Closing takes its own half second, and only then is the object switched off and the stage
    // moved on. The scale is back at 1 by then, so the task is full size if it is switched on
    // again.
    task.Close();
    world->Run(0.5 + kFrame);
    EXPECT_FALSE(task.gameObject().activeSelf());
    EXPECT_EQ(task.transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(stage.idStage, 1);
}

}  // namespace
