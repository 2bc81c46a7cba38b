// The second model's part-swap tasks: the swap's timing as the player hears
// it, where the parts end up, the camera views of the bumper task and the
// door's cover, glass and end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/car_task.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/tarsk/bumper_removal.hpp"
#include "game/tasks/tarsk/door_fixing.hpp"
#include "game/tools/tarsk/camera_view.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;
using game_test::GameWorld;

constexpr double kFrame = GameWorld::kFrame;
// A chain of tweens started from each other's completions runs late by up to
// a frame per link.
constexpr double kSlack = 4 * kFrame;

// The `at` field counts seconds from the moment given to HeardSince, not from the start of the
// scene. The expected lists in the tests use the same type, so an entry such as {"move", 1.05}
// compares directly with what was heard.
struct Heard {
    std::string clip;
    double at;
};

// Both part-swap fixtures build on this one. A test takes Now() just before it asks for a swap,
// lets the world run to a chosen moment, then checks the parts and passes the same start to
// HeardSince. The swaps run on tweens, so nothing after the first instant shows until Seconds has
// been called.
class PartSwapTest : public ::testing::Test {
protected:
    // The bumper tests pass no vehicles and put their task straight into the scene; the door tests
    // hand over whole stages here. One frame is stepped so that test bodies start in a scene that
    // has already run.
    explicit PartSwapTest(const std::vector<std::vector<game_test::StageBuilder>>& vehicles = {})
        : world(store, vehicles) {
        engine::Screen::Set(1080, 1920);
        world.scene.Step(kFrame);
    }

    void Seconds(double s) { world.Run(s); }
    // This must stay on the same clock as the audio log's realTime, because HeardSince subtracts
    // one from the other.
    double Now() const { return engine::Time::unscaledTimeAsDouble(); }

    // A renderer is added even to parts that start switched off, so Order can read any part made
    // here. New parts are passed with `on` false, since the tests check that the swap itself
    // switches them on.
    static GameObject& Part(GameObject& parent, const std::string& name, Vector3 at, int order,
                            bool on = true) {
        GameObject& object = parent.CreateChild(name);
        object.transform().SetPosition(at);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite::Create(name, {0, 0, 100, 100}, 100));
        sprite.SetSortingOrder(order);
        object.SetActive(on);
        return object;
    }

    // The renderer is dereferenced unchecked, so this is only for objects that have one, as those
    // from Part do.
    static int Order(const GameObject& part) {
        return part.GetComponent<engine::SpriteRenderer>()->sortingOrder();
    }

    // The clips played since `since`, with their times from then.
    std::vector<Heard> HeardSince(double since) {
        std::vector<Heard> heard;
        // The log keeps the plays from earlier in the test too, hence the filter. The comparison
        // includes equality because a clip started inside the very call under test has the same
        // time as `since` and must be reported at 0.
        for (const auto& play : engine::AudioLog::Of(world.scene).plays())
            if (play.realTime >= since) heard.push_back({play.clip, play.realTime - since});
        return heard;
    }

    static void ExpectHeard(const std::vector<Heard>& heard, const std::vector<Heard>& expected) {
        // The size is asserted first because the loop indexes both lists. ASSERT leaves only this
        // helper, so the calling test goes on with its remaining checks after a mismatch.
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].clip, expected[i].clip) << i;
            EXPECT_NEAR(heard[i].at, expected[i].at, kSlack) << heard[i].clip << " #" << i;
        }
    }

    // The task's clips play on its own source.
    template <class Task>
    static Task& MakeTask(GameObject& object) {
        // The source sits on the task's own object and the move clip is common to every swap. The
        // clips for the single parts are left to the caller, and so is every part, so a test can
        // leave one out on purpose.
        auto& task = object.AddComponent<Task>();
        task.audioSource = &object.AddComponent<engine::AudioSource>();
        task.moveClip = engine::AudioClip::Create("move", 0.5f);
        return task;
    }

    // Members are built in the order they are declared, and the world's constructor is given the
    // store, so the store has to come first. The log capture also precedes the world and therefore
    // outlives it.
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    GameWorld world;
};

// --- The bumper task ---------------------------------------------------------------

class BumperRemovalTest : public PartSwapTest {
protected:
    // A task with its three swaps and `views` camera views; the times at which
    // views start and the headlight's end are noted.
    Tarsk::BumperRemoval& Bumper(int views) {
        GameObject& object = world.scene.CreateObject("Bumper removal");
        auto& task = MakeTask<Tarsk::BumperRemoval>(object);
        // Old parts have order 5 and new ones 3, so a restored order can be told from the raised
        // 999 and from the other part's. The new bumper's y of -1.2 differs from the old one's -1,
        // which shows that it settles at its own place and not where the old part was.
        task.bumperOld = &Part(object, "old bumper", {0, -1, 0}, 5);
        task.bumperNew = &Part(object, "new bumper", {0, -1.2f, 0}, 3, false);
        task.bumperClip = engine::AudioClip::Create("bumper", 0.5f);
        task.oldGrill = &Part(object, "old grill", {0, 0, 0}, 5);
        task.grillNew = &Part(object, "new grill", {0, 0, 0}, 3, false);
        task.grillClip = engine::AudioClip::Create("grill", 0.5f);
        task.oldHeadlight = &Part(object, "old headlight", {1, 0, 0}, 5);
        task.headlightNew = &Part(object, "new headlight", {1, 0, 0}, 3, false);
        task.headlightClip = engine::AudioClip::Create("headlight", 0.5f);
        for (int i = 0; i < views; ++i) {
            auto& view = object.CreateChild("view " + std::to_string(i)).AddComponent<Tarsk::CameraView>();
            // View i stands at x = i, so the camera's x tells which view it ended at. The tablet
            // position is the same, which keeps the result independent of which of the two is
            // used.
            view.cameraPosition = {static_cast<float>(i), 0, -10};
            view.cameraPositionTablet = view.cameraPosition;
            view.cameraTweenDuration = 0.5f;
            // The index is captured by value, since the loop variable is gone by the time the view
            // starts.
            view.OnStart.AddListener([this, i] { viewsStarted.push_back(i); }).Release();
            task.cameraViews.push_back(&view);
        }
        task.onCompletedEffect.AddListener([this] { finishedAt.push_back(Now()); }).Release();
        return task;
    }

    std::vector<int> viewsStarted;
    std::vector<double> finishedAt;
};

// Follows one whole swap: the old part leaves in the first half, up to about 2.05 s, and the new
// one arrives in the second, ending with the bumper clip at 3.9 s. Only then does idCam go from 0
// to 1 and view 1 start; view 0 is never started by a swap.
TEST_F(BumperRemovalTest, TheBumperFliesOffAndTheNewOneSettlesThenTheCameraMovesToTheSecondView) {
    Tarsk::BumperRemoval& task = Bumper(3);
    const double start = Now();
    task.ChangeAccessory(0);
    // The raised order must be there as soon as the call returns, before any frame has run.
    EXPECT_EQ(Order(*task.bumperOld), 999);
    // This stops 0.05 s short of the final clip at 3.9 s. The next 0.25 s lead to 4.1 s, which
    // leaves room for a chain of tweens that runs late.
    Seconds(3.85);
    EXPECT_TRUE(viewsStarted.empty()) << "not before the new bumper has settled";
    Seconds(0.25);
    ExpectHeard(HeardSince(start), {{"bumper", 0}, {"move", 1.05}, {"move", 2.05}, {"bumper", 3.9}});
    EXPECT_EQ(viewsStarted, std::vector<int>{1});
    EXPECT_EQ(task.idCam, 1);

    EXPECT_TRUE(task.bumperOld->activeSelf()) << "the old part stays on, out of sight";
    // All departing parts end at this one spot wherever they began: the headlight from (1, 0) and
    // the door's speaker from (1, -1) are checked against the same position.
    EXPECT_EQ(task.bumperOld->transform().position(), Vector3(-20, 6, 0));
    EXPECT_EQ(Order(*task.bumperOld), 999);
    EXPECT_NEAR(task.bumperOld->transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(task.bumperNew->activeSelf());
    const Vector3 placed = task.bumperNew->transform().position();
    EXPECT_NEAR(placed.x, 0.0f, 1e-4f);
    EXPECT_NEAR(placed.y, -1.2f, 1e-4f);
    EXPECT_EQ(Order(*task.bumperNew), 3) << "its own order back";
    EXPECT_NEAR(task.bumperNew->transform().eulerAngles().z, 0.0f, 1e-3f);
}

// Swap 2 raises onCompletedEffect at the moment its last clip plays, 3.9 s, where swaps 0 and 1
// move the camera on. Three views are supplied so that a camera move would be noticed.
TEST_F(BumperRemovalTest, TheHeadlightFirstEndsTheTaskWithoutMovingTheCamera) {
    Tarsk::BumperRemoval& task = Bumper(3);
    const double start = Now();
    task.ChangeAccessory(2);
    Seconds(4.5);
    ExpectHeard(HeardSince(start), {{"headlight", 0}, {"move", 1.05}, {"move", 2.05}, {"headlight", 3.9}});
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - start, 3.9, kSlack);
    EXPECT_TRUE(viewsStarted.empty());
    EXPECT_EQ(task.idCam, 0);
}

// A swap is refused by its own id only. The repeated swap 0 logs a message and adds nothing, so
// the bumper clip is heard twice, at the start and at the end, while swap 1 runs alongside the
// first.
TEST_F(BumperRemovalTest, ASwapAskedForTwiceRunsOnceAndDifferentSwapsMayOverlap) {
    Tarsk::BumperRemoval& task = Bumper(3);
    const double start = Now();
    task.ChangeAccessory(0);
    Seconds(1.0);
    task.ChangeAccessory(0);  // the old bumper is still tappable as it sinks
    EXPECT_EQ(log.Count("swap 0 has run already"), 1);
    task.ChangeAccessory(1);
    // Swap 1 began at 1.0 s and takes 3.9 s, so it ends at about 4.9 s, just inside the 5.0 s run
    // so far. A shorter wait would miss view 2.
    Seconds(4.0);
    int bumperClips = 0;
    for (const Heard& h : HeardSince(start)) bumperClips += h.clip == "bumper";
    EXPECT_EQ(bumperClips, 2);
    EXPECT_EQ(viewsStarted, (std::vector<int>{1, 2}));
    EXPECT_EQ(task.bumperNew->transform().position().y, -1.2f) << "not moved a second time";
}

// Two views have the indices 0 and 1. The first swap moves to view 1, the second asks for view 2,
// and the task then warns and leaves the camera where it is.
TEST_F(BumperRemovalTest, AViewPastTheListIsNotMovedTo) {
    Tarsk::BumperRemoval& task = Bumper(2);
    task.ChangeAccessory(0);
    // The first swap is over after 3.9 s, so here the two follow each other. The camera's own 0.5
    // s tween ends during the second wait, before its position is read.
    Seconds(4.0);
    task.ChangeAccessory(1);
    Seconds(4.0);
    EXPECT_EQ(viewsStarted, std::vector<int>{1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no camera view 2"));
    EXPECT_NEAR(world.camera->transform().position().x, 1.0f, 1e-4f) << "the camera stays at the last view";
}

// Only ids 0 to 2 mean something to the bumper task, and the base class has no swap for any id.
// Both must stay silent: no clip, no view, no end and no warning.
TEST_F(BumperRemovalTest, UnlistedSwapsAndTheBaseClassDoNothing) {
    Tarsk::BumperRemoval& task = Bumper(3);
    GameObject& bare = world.scene.CreateObject("Any swap");
    Tarsk::ChangeAccessoryTask& base = MakeTask<Tarsk::ChangeAccessoryTask>(bare);
    const double start = Now();
    for (int id : {-1, 3, 7}) task.ChangeAccessory(id);
    for (int id : {0, 1, 2}) base.ChangeAccessory(id);
    // The call by name has to be accepted as well, and to have as little effect as the direct
    // calls.
    EXPECT_TRUE(bare.CallOperation("ChangeAccessory", 0));
    Seconds(4.0);
    EXPECT_TRUE(HeardSince(start).empty());
    EXPECT_TRUE(viewsStarted.empty());
    EXPECT_TRUE(finishedAt.empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
}

// The missing part removes only the arrival. The departure plays its two clips, then the swap
// finishes at 2.05 s, when the arrival's move clip would have played, instead of at 3.9 s. The end
// must still be raised, or the task would never complete.
TEST_F(BumperRemovalTest, ASwapWithoutItsNewPartStillTakesTheOldOneOffAndEndsWhereTheArrivalWouldBegin) {
    Tarsk::BumperRemoval& task = Bumper(3);
    task.headlightNew = nullptr;
    const double start = Now();
    task.ChangeAccessory(2);
    Seconds(4.0);
    ExpectHeard(HeardSince(start), {{"headlight", 0}, {"move", 1.05}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no new part"));
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - start, 2.05, kSlack);
    EXPECT_EQ(task.oldHeadlight->transform().position(), Vector3(-20, 6, 0));
}

// Sound does not drive the sequence: the second view still starts within 4.0 s, as it does after a
// swap with clips.
TEST_F(BumperRemovalTest, WithoutASourceTheClipsAreLeftOutAndTheSwapGoesOn) {
    Tarsk::BumperRemoval& task = Bumper(3);
    task.audioSource = nullptr;
    task.ChangeAccessory(0);
    Seconds(4.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no audioSource"));
    EXPECT_EQ(viewsStarted, std::vector<int>{1});
}

// --- The door task ------------------------------------------------------------------

// The door as the first of two tasks of a stage of vehicle 2, started by the
// stage; the second task is a bare one that notes when it starts.
class DoorFixingTest : public PartSwapTest {
protected:
    // The door's stage is stage 0 of the vehicle at index 2, and the two one-task vehicles before
    // it only fill the lower indices. The stage pointer is read after the run, because
    // PlaytLevelStage and the frames that follow must have brought the stage up first.
    DoorFixingTest() : PartSwapTest({{OneTask()}, {OneTask()}, {DoorStage()}}) {
        UILoading::Hide();
        UIGameplay::Show();
        world.manager->PlaytLevelStage(2, 0);
        world.Run(0.5 + 2 * kFrame);
        stage = world.manager->tempStage.get();
        // The cast is unchecked and relies on DoorStage adding the door before the "After" task.
        // Changing that order would break this line and the listener on task 1.
        door = static_cast<Tarsk::DoorFixing*>(stage->_carTasks[0].get());
        stage->_carTasks[1]->OnStart.AddListener([this] { nextStartedAt.push_back(Now()); }).Release();
    }

    // Static, as is DoorStage, because both are called to make the argument for the base class,
    // before this fixture's own members exist.
    static game_test::StageBuilder OneTask() {
        return [](GameObject& root, CarStage& stage) {
            auto& task = root.CreateChild("tap");
            task.SetActive(false);
            stage._carTasks.push_back(&task.AddComponent<Tarsk::CarTask>());
        };
    }

    static game_test::StageBuilder DoorStage() {
        return [](GameObject& root, CarStage& stage) {
            GameObject& object = root.CreateChild("Door fixing");
            object.SetActive(false);
            auto& task = MakeTask<Tarsk::DoorFixing>(object);
            task.placeClip = engine::AudioClip::Create("place", 0.5f);
            task.cover = &Part(object, "cover", {0, 0, 0}, 4);
            task.buffGo = &Part(object, "scraper", {0, -3, 0}, 0, false);
            // Swap 0 places the pieces and then shows the speaker outline, swap 1 exchanges the
            // speakers and then shows the lock outline, and swap 2 places the lock, which leads to
            // the cover, the glass and the end. Only swap 1 has an old part.
            task.pieces = &Part(object, "pieces", {0, -1, 0}, 2, false);
            task.oldSpeaker = &Part(object, "old speaker", {1, -1, 0}, 2);
            task.newSpeaker = &Part(object, "new speaker", {1, -1, 0}, 2, false);
            task.doorLock = &Part(object, "lock", {-1, 0, 0}, 2, false);
            task.glass = &Part(object, "glass", {0, -3, 0}, 1, false);
            task.placingItems = &Part(object, "speaker outline", {1, -1, 0}, 1, false);
            task.lockOutline = &Part(object, "lock outline", {-1, 0, 0}, 1, false);
            stage._carTasks.push_back(&task);
            GameObject& after = root.CreateChild("After");
            after.SetActive(false);
            stage._carTasks.push_back(&after.AddComponent<Tarsk::CarTask>());
            stage.doneVfx = &Part(root, "done", {0, 0, 0}, 0, false);
        };
    }

    CarStage* stage = nullptr;
    Tarsk::DoorFixing* door = nullptr;
    std::vector<double> nextStartedAt;
};

// The second call comes at 0.75 s, in the middle of the slide. Were it to run, the cover would end
// at x = -100 and more clips would be heard. The tool is still off at 1.5 s and on by 1.7 s.
TEST_F(DoorFixingTest, OpeningLiftsTheCoverSlidesItAwayAndBringsTheToolOnceOnly) {
    const double start = Now();
    door->OnpenCoverEffect();
    Seconds(0.75);
    door->OnpenCoverEffect();
    EXPECT_EQ(log.Count("the cover's opening has run already"), 1);
    Seconds(0.75);
    EXPECT_FALSE(door->buffGo->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(door->buffGo->activeSelf());
    const Vector3 open = door->cover->transform().localPosition();
    EXPECT_NEAR(open.x, -50.0f, 1e-3f) << "50 to the left, once";
    EXPECT_NEAR(open.y, 2.0f, 1e-4f);
    ExpectHeard(HeardSince(start), {{"place", 0}, {"move", 0.5}});
}

// Without an old part a swap is just the arrival half: move at 0 and place at 1.85 s. With one,
// the same half begins at 2.05 s, so it ends at 2.05 + 1.85 = 3.9 s.
TEST_F(DoorFixingTest, SwapsWithoutAnOldPartPlaceTheirPieceInOneAndAHalfSecondsAndAReplacedSpeakerInFour) {
    struct Case {
        int id;
        std::vector<Heard> heard;
        const char* comesOn;
    };
    for (const Case& c :
         {Case{0, {{"move", 0}, {"place", 1.85}}, "speaker outline"},
          Case{1, {{"place", 0}, {"move", 1.05}, {"move", 2.05}, {"place", 3.9}}, "lock outline"}}) {
        GameObject& after = c.id == 0 ? *door->placingItems : *door->lockOutline;
        // Taken anew for each case, because both run on the same door and the first case's clips
        // must not count in the second.
        const double start = Now();
        door->ChangeAccessory(c.id);
        // Each wait ends 0.05 s before the piece is placed, at 1.85 s or 3.9 s, and the 0.2 s
        // after it pass that moment. The outline is thus caught both off and on.
        Seconds(c.id == 0 ? 1.8 : 3.85);
        EXPECT_FALSE(after.activeSelf()) << c.comesOn;
        Seconds(0.2);
        EXPECT_TRUE(after.activeSelf()) << c.comesOn;
        ExpectHeard(HeardSince(start), c.heard);
    }
    EXPECT_TRUE(door->pieces->activeSelf());
    EXPECT_EQ(Order(*door->pieces), 2);
    EXPECT_EQ(door->oldSpeaker->transform().position(), Vector3(-20, 6, 0));
}

// The lock sets off a chain, in seconds from the call: placed at 1.85, glass on at 3.45, glass up
// and done effect on at 6.45, next task at 7.45, effect off at 7.95. The waits add up to moments
// just before or after these.
TEST_F(DoorFixingTest, TheLockClosesTheCoverRaisesTheGlassShowsTheDoneEffectAndEndsTheTask) {
    // The cover must be open first, or its return to (0, 0) would prove nothing. The start is
    // taken after the opening, which keeps that clip pair out of the list.
    door->OnpenCoverEffect();
    Seconds(2.0);
    const double start = Now();
    door->ChangeAccessory(2);
    Seconds(1.85 + 0.55);
    EXPECT_EQ(Order(*door->cover), 999) << "over the door while it closes";
    Seconds(1.05 + kSlack);
    EXPECT_TRUE(door->glass->activeSelf()) << "the glass comes at 3.45 s";
    const Vector3 closed = door->cover->transform().localPosition();
    EXPECT_NEAR(closed.x, 0.0f, 1e-3f);
    EXPECT_NEAR(closed.y, 0.0f, 1e-3f);
    EXPECT_EQ(Order(*door->cover), 4);
    Seconds(3.0 - 2 * kSlack);
    EXPECT_FALSE(stage->doneVfx->activeSelf()) << "not before the glass is up";
    Seconds(2 * kSlack);
    EXPECT_TRUE(stage->doneVfx->activeSelf());
    EXPECT_NEAR(door->glass->transform().localPosition().y, -3.0f + 5.3f, 1e-4f);
    EXPECT_TRUE(nextStartedAt.empty());
    Seconds(1.0 + kSlack);
    ASSERT_EQ(nextStartedAt.size(), 1u);
    EXPECT_NEAR(nextStartedAt[0] - start, 7.45, 2 * kSlack);
    EXPECT_FALSE(door->gameObject().activeSelf()) << "not the stage's last task";
    Seconds(0.5);
    EXPECT_FALSE(stage->doneVfx->activeSelf()) << "off 1.5 s after it came on";
    const std::vector<Heard> heard = HeardSince(start);
    // At least five, since later clips do not matter here; the assertion guards the indexing up to
    // 4.
    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(heard[2].clip, "move") << "the cover starts to close";
    EXPECT_NEAR(heard[3].at, 3.45, kSlack);
    EXPECT_EQ(heard[3].clip, "place");
    EXPECT_NEAR(heard[4].at, 6.45, kSlack);
    EXPECT_EQ(heard[4].clip, "place");
}

// The steps for the missing cover and glass are skipped with a warning and take no time. What
// remains is the lock's 1.85 s and the 1.0 s wait before the end, so completion comes at 2.85 s
// instead of 7.45 s.
TEST_F(DoorFixingTest, WithoutAStageTheDoorStillCompletesButShowsNoDoneEffect) {
    GameObject& object = world.scene.CreateObject("Lone door");
    auto& lone = MakeTask<Tarsk::DoorFixing>(object);
    lone.placeClip = engine::AudioClip::Create("place", 0.5f);
    lone.doorLock = &Part(object, "lock", {0, 0, 0}, 0, false);
    std::vector<double> completed;
    lone.OnComplete.AddListener([&] { completed.push_back(Now()); }).Release();
    const double start = Now();
    lone.ChangeAccessory(2);
    Seconds(8.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no cover to close"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no glass to raise"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no stage to show the done effect"));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_NEAR(completed[0] - start, 1.85 + 1.0, kSlack);
}

}  // namespace
