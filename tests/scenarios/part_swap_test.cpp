// A player restores the body of the first second-model vehicle in one stage:
// buffs three zones with the machine, swaps the bumper (tapping it twice), the
// grill and the headlight while the camera moves from view to view, sweeps the
// inner door clean behind its opened cover, places the speaker and the lock,
// and the door closes, its glass rises and the vehicle is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/car_task.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/tarsk/bumper_removal.hpp"
#include "game/tasks/tarsk/door_fixing.hpp"
#include "game/tools/tarsk/buff_machine.hpp"
#include "game/tools/tarsk/camera_view.hpp"
#include "game/tools/tarsk/scratch_collision.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"
#include "game/tools/tarsk/tool_scratch.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using game_test::GameWorld;
using game_test::StageBuilder;

constexpr double kFrame = GameWorld::kFrame;
// The zones are 1 unit wide and 1.5 apart, which leaves a gap of 0.5 between neighbours, so a
// machine 0.6 wide held on one centre does not touch the next zone.
const Vector3 kZones[] = {{-1.5f, 1, 0}, {0, 1, 0}, {1.5f, 1, 0}};
const Vector3 kBumper{0, -1.5f, 0};
const Vector3 kGrill{0, 0, 0};
const Vector3 kHeadlight{1.5f, 0.5f, 0};
const Vector3 kDoor{0, 0.5f, 0};
const Vector3 kSpeaker{1, 0, 0};
const Vector3 kLock{-1, 1, 0};
const Vector3 kGlass{0, -3, 0};
constexpr float kTip = 0.5f;  // the scraper's tip above its grip

// What the stage's wiring reports, as the test reads it.
struct Seen {
    std::vector<int> views;
    CarStage* stage = nullptr;
};
// The stage builders and camera listeners write here without capturing anything. Being shared by
// the whole file, it has to be reset before each scenario, which the fixture's constructor does.
Seen seen;

// Width and height are in world units: they are multiplied by 100 pixels and drawn at 100 pixels
// per unit, so 0.6 becomes 60 pixels and shows as 0.6 again. The position is set in world space,
// even when the parent is itself a picture placed elsewhere.
GameObject& Picture(GameObject& parent, const std::string& name, Vector3 at, float width, float height,
                    bool on = true) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create(name, {0, 0, width * 100, height * 100}, 100));
    object.SetActive(on);
    return object;
}

// The task's object is created switched off, so that tasks do not all start with the stage. The
// order of the calls fixes the index that taskId counts through: buff 0, bumper 1, door 2.
template <class T>
T& AddCarTask(GameObject& root, CarStage& stage, const std::string& name) {
    GameObject& object = root.CreateChild(name);
    object.SetActive(false);
    T& task = object.AddComponent<T>();
    stage._carTasks.push_back(&task);
    return task;
}

// The swap number is bound to the collider and handed to the task's ChangeAccessory on a tap. Its
// meaning belongs to the task: the bumper task uses 0, 1 and 2 for taps, while the door task uses
// 1 and 2 for taps and gets 0 from the finished scraping.
template <class T>
void Tappable(GameObject& part, T& task, int swap) {
    part.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.8f});
    part.AddComponent<Tarsk::TapOnCollider>().onTap.AddAuthored(Ref<T>(task), &T::ChangeAccessory, swap);
}

engine::AudioSource& Speaker(GameObject& object) {
    return object.AddComponent<engine::AudioSource>();
}

void BuffTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::CarTask>(root, stage, "buff");
    GameObject& machineObject = Picture(task.gameObject(), "buffer", {0, -3.5f, 0}, 0.6f, 0.6f);
    machineObject.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    auto& machine = machineObject.AddComponent<Tarsk::BuffMachine>();
    // The count has to equal the number of zones, because reaching it completes the task. It also
    // sets the bar's steps, a third for each zone.
    machine._maxCount = 3;
    machine._processIcon = engine::Sprite::Create("buff icon", {0, 0, 64, 64});
    machine._vfx = &Picture(machineObject, "shine", {0, -3.5f, 0}, 0.6f, 0.6f, false);
    machine._onCompleted.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay, 0.5f);
    for (const Vector3& at : kZones) {
        GameObject& zoneObject = Picture(task.gameObject(), "zone", at, 1, 1);
        zoneObject.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        auto& zone = zoneObject.AddComponent<Tarsk::ScratchCollision>();
        zone.maxAmount = 0.5f;
        zone.movePos = {0, 8, 0};
    }
}

// Phone and tablet fields get the same values, so the framing is the same whichever set the view
// picks, and the taps can be worked out from the same world points.
Tarsk::CameraView& View(GameObject& parent, Vector3 at, float size, int index) {
    auto& view = parent.CreateChild("view " + std::to_string(index)).AddComponent<Tarsk::CameraView>();
    view.cameraPosition = view.cameraPositionTablet = {at.x, at.y, -10};
    view.cameraSize = view.cameraSizeTablet = size;
    view.cameraTweenDuration = 0.5f;
    // The index is captured by value, since the listener runs long after this call has returned.
    view.OnStart.AddListener([index] { seen.views.push_back(index); }).Release();
    return view;
}

void BumperTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::BumperRemoval>(root, stage, "bumper");
    GameObject& object = task.gameObject();
    task.audioSource = &Speaker(object);
    task.moveClip = engine::AudioClip::Create("whoosh", 0.5f);
    task.bumperOld = &Picture(object, "old bumper", kBumper, 2, 0.6f);
    task.bumperNew = &Picture(object, "new bumper", kBumper, 2, 0.6f, false);
    task.oldGrill = &Picture(object, "old grill", kGrill, 1, 0.6f);
    task.grillNew = &Picture(object, "new grill", kGrill, 1, 0.6f, false);
    task.oldHeadlight = &Picture(object, "old headlight", kHeadlight, 0.6f, 0.6f);
    task.headlightNew = &Picture(object, "new headlight", kHeadlight, 0.6f, 0.6f, false);
    task.bumperClip = task.grillClip = task.headlightClip = engine::AudioClip::Create("clunk", 0.4f);
    // The colliders go on the old parts, so a tap is aimed at what is being replaced; the new
    // parts lie at the same spots and start hidden.
    Tappable(*task.bumperOld, task, 0);
    Tappable(*task.oldGrill, task, 1);
    Tappable(*task.oldHeadlight, task, 2);
    int index = 0;
    // The views are numbered 0, 1 and 2 in the order bumper, grill, headlight, the same order as
    // the swap numbers above. The test reads the recorded numbers to see that the camera moved on
    // after each swap.
    for (const auto& [at, size] :
         {std::pair{kBumper, 3.0f}, std::pair{kGrill, 2.5f}, std::pair{kHeadlight, 2.5f}})
        task.cameraViews.push_back(&View(object, at, size, index++));
    // The first view is started by the task itself, which is why 0 is already recorded before any
    // part is tapped.
    task.OnStart.AddAuthored(task.cameraViews[0], &Tarsk::CameraView::MoveCam);
    task.onCompletedEffect.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                       1.0f);
}

void DoorTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::DoorFixing>(root, stage, "door");
    GameObject& object = task.gameObject();
    task.audioSource = &Speaker(object);
    task.moveClip = engine::AudioClip::Create("whoosh", 0.5f);
    task.placeClip = engine::AudioClip::Create("click in", 0.3f);
    task.OnStart.AddAuthored(Ref<Tarsk::DoorFixing>(task), &Tarsk::DoorFixing::OnpenCoverEffect);
    // The door's view takes number 3, following on from the bumper's three, so it can be told
    // apart in the recorded list.
    task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(View(object, {0, 0, 0}, 5, 3)),
                             &Tarsk::CameraView::MoveCam);

    GameObject& inner = Picture(object, "inner door", kDoor, 2, 1.5f);
    auto& mask = inner.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(30);
    auto& watcher = inner.AddComponent<Tarsk::ScratchController>();
    // The watcher and the scraper below share this one mask: the tool scratches it and the watcher
    // follows how much is gone. With two different masks the scraping would never complete.
    watcher._scratchCardManager = &mask;
    // A share of 0.85 is enough, so the sweep may leave some edges untouched and still finish.
    watcher.maxPercent = 0.85f;
    // The cover is 0.2 larger than the inner door in both directions, so it reaches 0.1 past every
    // edge while closed.
    task.cover = &Picture(object, "cover", kDoor, 2.2f, 1.7f);

    GameObject& scraper = root.CreateChild("scraper");  // the door's own object holds the parts
    // The scraper is hidden until the cover has been opened; the test expects buffGo to be active
    // only after that wait.
    scraper.SetActive(false);
    GameObject& grip = Picture(scraper, "scraper grip", {0, -3.5f, 0}, 0.4f, 0.8f);
    auto& tool = grip.AddComponent<Tarsk::ToolScratch>();
    tool._processIcon = engine::Sprite::Create("scrape icon", {0, 0, 64, 64});
    tool._scratchCardManager = &mask;
    GameObject& tip = grip.CreateChild("tip");
    tip.transform().SetLocalPosition({0, kTip, 0});
    tool._pointScratch = &tip;
    task.buffGo = &scraper;
    // Finished scraping takes the place of a tap for swap 0. The watcher sits on the inner door
    // and not on the scraper, so hiding the scraper in the second listener does not switch off the
    // object that is sending the event.
    watcher.onScratchComplete.AddAuthored(Ref<Tarsk::DoorFixing>(task), &Tarsk::DoorFixing::ChangeAccessory,
                                          0);
    watcher.onScratchComplete.AddAuthored(Ref<GameObject>(scraper), &GameObject::SetActive, false);

    task.pieces = &Picture(object, "pieces", kDoor, 1.6f, 1, false);
    task.oldSpeaker = &Picture(object, "old speaker", kSpeaker, 0.5f, 0.5f);
    task.newSpeaker = &Picture(object, "new speaker", kSpeaker, 0.5f, 0.5f, false);
    task.doorLock = &Picture(object, "lock", kLock, 0.3f, 0.3f, false);
    task.glass = &Picture(object, "glass", kGlass, 2, 1.5f, false);
    // The spot starts hidden with its collider, so the speaker cannot be placed before
    // placingItems is shown. The lock outline below works the same way for swap 2.
    GameObject& speakerSpot = Picture(object, "speaker spot", kSpeaker, 0.6f, 0.6f, false);
    Tappable(speakerSpot, task, 1);
    task.placingItems = &speakerSpot;
    GameObject& lockSpot = Picture(object, "lock outline", kLock, 0.4f, 0.4f, false);
    Tappable(lockSpot, task, 2);
    task.lockOutline = &lockSpot;
}

class PartSwapScenario : public ::testing::Test {
protected:
    PartSwapScenario() {
        engine::Screen::Set(1080, 1920);
        // The scenario plays the vehicle at index 2, so progress is stored as having reached it.
        // This happens before the world is made, which each test does in its own body.
        store.SetInt("LevelUnlock", 2);
        seen = {};
    }

    // The conversion uses the camera as it stands at this moment. The views move and zoom it, so a
    // screen point must be worked out when it is needed and not kept from an earlier view.
    Vector2 OnScreen(Vector3 world) const {
        const Vector3 screen = game->camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    void Tap(Vector3 world) { game->Tap(OnScreen(world)); }
    void Run(double seconds) { game->Run(seconds); }

    // Holds the finger down along `points`, one frame each, noting the bar.
    void Hold(const std::vector<Vector3>& points, int framesEach) {
        // The flag spans the whole path, so there is one press at the very first frame and moves
        // from then on. Pressing again at each point would break the drag into several.
        bool first = true;
        for (const Vector3& p : points)
            for (int i = 0; i < framesEach; ++i) {
                if (first)
                    game->input.Press(OnScreen(p));
                else
                    game->input.Move(OnScreen(p));
                first = false;
                Step();
                // One held frame in which the top bar blocks raycasts turns this false for good,
                // since nothing sets it back to true. It therefore covers each Hold made so far.
                topBarOutWhileHeld = topBarOutWhileHeld && !Top().canvasGroup->blocksRaycasts();
            }
        game->input.Release(game->input.pointerPosition());
        Step();
    }

    // The bar's value is noted only when it differs from the last one, so many frames at one level
    // leave a single entry. Run does not come through here, so changes during a plain wait are not
    // recorded.
    void Step() {
        game->scene.Step(kFrame);
        const float shown = Bar().lastProcess;
        if (bar.empty() || bar.back() != shown) bar.push_back(shown);
    }

    TopBar& Top() { return *UIGameplay::Instance()->topBar; }
    Tarsk::ProgressBar& Bar() { return *UIGameplay::Instance()->progressBar; }

    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    // The world is made in the test body, once the stages are defined. It is declared after the
    // store and the log and so is destroyed before them, which keeps the store it was given alive
    // for as long as the world is.
    std::unique_ptr<GameWorld> game;
    std::vector<float> bar;
    bool topBarOutWhileHeld = true;
};

TEST_F(PartSwapScenario, APlayerBuffsSwapsTheFrontPartsAndRebuildsTheDoor) {
    const StageBuilder body = [](GameObject& root, CarStage& stage) {
        // The pointer is filled in when the game builds this stage, so it can be used only after
        // the vehicle has been opened.
        seen.stage = &stage;
        BuffTask(root, stage);
        BumperTask(root, stage);
        DoorTask(root, stage);
        stage.doneVfx = &Picture(root, "sparkles", {0, 0, 0}, 1, 1, false);
    };
    const StageBuilder tap = [](GameObject& root, CarStage& stage) {
        GameObject& object = root.CreateChild("tap");
        object.SetActive(false);
        stage._carTasks.push_back(&object.AddComponent<Tarsk::CarTask>());
    };
    // The first two vehicles are single tap stages that merely take up indexes 0 and 1, so the
    // body becomes vehicle 2, the one the home screen is tapped for.
    game = std::make_unique<GameWorld>(store, std::vector<std::vector<StageBuilder>>{{tap}, {tap}, {body}});
    UILoading::Hide();
    UIHome::Show();
    Run(0.5);
    game->Tap(*UIHome::Instance()->itemLevels.at(2));
    Run(0.6 + 0.5);  // the stage, then the machine's slide-in
    CarStage& stage = *seen.stage;
    ASSERT_EQ(game->manager->tempStage.get(), &stage);
    // The record starts from the value now shown, so the expected list begins with 0 even though
    // Step notes nothing until the bar changes.
    bar = {Bar().lastProcess};

    // Buffing: the machine dragged onto each zone and held there.
    std::vector<Vector3> path{{0, -3.5f, 0}};
    // The path starts on the machine itself and then visits the three zones. At 40 frames a point
    // that is 160 frames, all in one unbroken hold.
    path.insert(path.end(), std::begin(kZones), std::end(kZones));
    Hold(path, 40);
    EXPECT_EQ(bar, (std::vector<float>{0.0f, 1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_TRUE(topBarOutWhileHeld);
    EXPECT_TRUE(Top().canvasGroup->blocksRaycasts()) << "back at the release";
    // The first 0.5 is the delay given to CompleteTaskWithDelay in BuffTask; the rest leaves time
    // for the next task to come on.
    Run(0.5 + 0.6);
    ASSERT_EQ(stage.taskId, 1) << "the bumper task is on";

    // The bumper, tapped twice, then the grill and the headlight, each in its view.
    auto& bumper = static_cast<Tarsk::BumperRemoval&>(*stage._carTasks[1]);
    EXPECT_EQ(seen.views, std::vector<int>{0});
    Tap(kBumper);
    // The second tap follows at once, while the first swap is still under way. It must be turned
    // away with a log line and must not move the camera on twice.
    Tap(kBumper);
    EXPECT_EQ(log.Count("swap 0 has run already"), 1);
    Run(4.0 + 0.6);
    EXPECT_EQ(seen.views, (std::vector<int>{0, 1}));
    Tap(kGrill);
    Run(4.0 + 0.6);
    EXPECT_EQ(seen.views, (std::vector<int>{0, 1, 2}));
    Tap(kHeadlight);
    // The 1.0 in the middle is the delay set on onCompletedEffect in BumperTask, which has to pass
    // before the stage reaches the door.
    Run(3.9 + 1.0 + 0.2);
    for (const GameObject* part : {bumper.bumperNew.get(), bumper.grillNew.get(), bumper.headlightNew.get()})
        EXPECT_TRUE(part->activeSelf()) << part->name();
    EXPECT_NEAR(bumper.bumperNew->transform().position().y, kBumper.y, 1e-4f);
    ASSERT_EQ(stage.taskId, 2) << "the door task is on";

    // The door: its cover opens and the scraper comes; the inner door swept row by row.
    auto& door = static_cast<Tarsk::DoorFixing&>(*stage._carTasks[2]);
    Run(1.6 + 0.5 + 0.1);
    ASSERT_TRUE(door.buffGo->activeSelf());
    // The open cover stands 50 units to the left, far out of view, so it cannot hide the inner
    // door during the sweep.
    EXPECT_NEAR(door.cover->transform().position().x, kDoor.x - 50, 1e-3f);
    // The entries from buffing are dropped, so the last one read after the sweep can only come
    // from the scraper.
    bar.clear();
    std::vector<Vector3> sweep;
    bool right = true;
    // Seven rows, from y = -0.15 to 1.05, cover a door that spans -0.25 to 1.25, with 13 points in
    // each from -1.2 to 1.2. Alternate rows run backwards, so the tip never jumps across the door.
    // The finger goes 0.5 lower than the row: for the row at 0.25 it is at -0.25.
    for (float y = -0.15f; y <= 1.2f; y += 0.2f, right = !right)
        for (float x = -1.2f; x <= 1.21f; x += 0.2f) sweep.push_back({right ? x : -x, y - kTip, 0});
    Hold(sweep, 1);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), 1.0f) << "the scraper's bar fills";
    Run(0.5 + 0.1);
    EXPECT_FALSE(door.buffGo->activeSelf()) << "done, the scraper goes";
    Run(1.85 + 0.2);
    ASSERT_TRUE(door.placingItems->activeSelf());
    EXPECT_TRUE(door.pieces->activeSelf());
    Tap(kSpeaker);
    Run(3.9 + 0.2);
    ASSERT_TRUE(door.lockOutline->activeSelf());
    Tap(kLock);
    Run(1.85 + 1.6 + 3.0 + 0.1);
    EXPECT_TRUE(stage.doneVfx->activeSelf()) << "the done effect as the glass stops";
    // The glass starts at y = -3 and rises 5.3, so it stops at 2.3.
    EXPECT_NEAR(door.glass->transform().position().y, kGlass.y + 5.3f, 1e-4f);
    // The cover was 50 units away during the work, so finding it at the door's own position shows
    // that the door has closed again.
    const Vector3 cover = door.cover->transform().position();
    EXPECT_NEAR(cover.x, kDoor.x, 1e-3f);
    EXPECT_NEAR(cover.y, kDoor.y, 1e-3f);
    EXPECT_NEAR(door.newSpeaker->transform().position().x, kSpeaker.x, 1e-4f);
    EXPECT_NEAR(door.doorLock->transform().position().y, kLock.y, 1e-4f);
    // The done effect comes on first and the end of the car is logged later, within the next 1.1
    // seconds; the two counts pin down that order.
    EXPECT_EQ(log.Count("End Car"), 0);
    Run(1.0 + 0.1);
    EXPECT_EQ(log.Count("End Car"), 1);
    // The vehicle's single stage is finished, so its stored stage is the first one again, while
    // the stored level moves from 2 to 3.
    EXPECT_EQ(store.GetInt("StageUnlock_2"), 0);
    EXPECT_EQ(store.GetInt("LevelUnlock"), 3);
    Run(0.5);
    EXPECT_FALSE(stage.doneVfx->activeSelf()) << "off 1.5 s after it came on";
    EXPECT_EQ(log.Count("has run already"), 1) << "only the bumper's second tap";
}

}  // namespace
