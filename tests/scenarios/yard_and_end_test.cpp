// A player clears the pickup's yard at its last stage: throws off three pieces
// of trash, watches the tree come out, washes two mud parts away with the water
// gun, then taps the pickup for its send-off; the game finishes the vehicle and
// the next-level button starts the bus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/camera_view.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/global/rewarded_at_car_end.hpp"
#include "game/tasks/level2/mud_removal.hpp"
#include "game/tasks/level2/trash.hpp"
#include "game/tasks/level2/trash_removal.hpp"
#include "game/tasks/level2/tree_removal.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/z_tool.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/scenarios/player_hands.hpp"

namespace {

namespace Level2 = Quillon::Velvane::Level2;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game_test::GameWorld;
using game_test::StageBuilder;
using scenario::OneTap;
using scenario::ScreenOf;
using scenario::TaskObject;

// For things that must exist from the start but show later: another object holds a pointer to them
// or an event switches them on.
GameObject& Hidden(GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.SetActive(false);
    return object;
}

// Three pieces of trash; the last report pulls the tree, and the tree's end
// moves the stage on.
void TrashAndTree(GameObject& root, CarStage& stage) {
    auto& object = TaskObject(root, "trash");
    auto& task = object.AddComponent<Level2::TrashRemoval>();
    // The pieces stand 1.5 apart and their colliders are 1 wide, which leaves gaps of 0.5. A tap
    // on the centre of one piece cannot hit its neighbour.
    const std::vector<float> spots = {-1.5f, 0.0f, 1.5f};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        auto& item = object.CreateChild("trash " + std::to_string(i));
        item.transform().SetPosition({spots[i], -2, 0});
        item.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
        auto& trash = item.AddComponent<Level2::Trash>();
        trash.circleMark = &Hidden(item, "ring");
        trash.moveDirection = {0, -8, 0};
        // Each piece reports to the same task, which needs all three reports before it raises
        // onStageCompleted.
        trash.OnTrashCompleted().AddAuthored(Ref<Level2::TrashRemoval>(task),
                                             &Level2::TrashRemoval::CheckCompletion);
        // The list decides which piece is marked: the test taps entry 1 at the start and expects
        // it to be refused.
        task._trashes.push_back(&trash);
    }
    auto& tree = object.CreateChild("tree").AddComponent<Level2::TreeRemoval>();
    tree.pullOutDirection = {0, 1, 0};
    tree.pullOutDistance = 3;
    tree.rotationAngle = 20;
    // The tree stands between the trash and the end of the task: the third report raises
    // onStageCompleted, that starts the tree's animation, and the tree's onComplete then calls
    // OnTaskComplete. Without either link the stage would stop here.
    task.onStageCompleted.AddAuthored(Ref<Level2::TreeRemoval>(tree), &Level2::TreeRemoval::StartAnimation);
    tree.onComplete.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    stage._tasks.push_back(&task);
}

// Two mud parts washed with the gun; part 0's view (the default pose) gives
// the gun back and shows the last part.
void Mud(GameObject& root, CarStage& stage) {
    auto& object = TaskObject(root, "mud");
    auto& task = object.AddComponent<Level2::MudRemoval>();
    auto& gun = object.CreateChild("gun");
    gun.transform().SetPosition({0, -3, 0});
    task.waterGun = &gun.AddComponent<zTool>();
    task.waterParticles = &Hidden(gun, "jet");
    task.woodTree = &Hidden(object, "wood tree");
    ScratchController& first = scenario::Card(object, "mud 0", {-1, 1, 0});
    first.tool = &gun;
    // The number stored with the listener tells the task which part is done. 0 matches the single
    // entry in _cameraViews; 999, used for the last part, has no view in that list.
    first.onScratchComplete.AddAuthored(Ref<Level2::MudRemoval>(task), &Level2::MudRemoval::SetMudPart, 0);
    // The second card sits under a hidden parent, so it cannot be wiped until part 0's view
    // switches that parent on. This fixes the order of the two strokes.
    auto& lastPart = Hidden(object, "last part");
    ScratchController& last = scenario::Card(lastPart, "mud 999", {1, 1, 0});
    last.tool = &gun;
    last.onScratchComplete.AddAuthored(Ref<Level2::MudRemoval>(task), &Level2::MudRemoval::SetMudPart, 999);
    auto& view = object.CreateChild("default view");
    view.transform().SetPosition({0, 0, -10});
    auto& cameraView = view.AddComponent<CameraView>();
    // The same pose as the view object's own position, so both agree on where the camera belongs.
    cameraView.cameraMobilePosition = {0, 0, -10};
    cameraView.cameraMobileSize = 5;
    // The next card needs the gun as its tool, so the view makes it active again along with the
    // part to be washed.
    cameraView.onViewStart.AddAuthored(Ref<GameObject>(gun), &GameObject::SetActive, true);
    cameraView.onViewStart.AddAuthored(Ref<GameObject>(lastPart), &GameObject::SetActive, true);
    task._cameraViews.push_back(&cameraView);
    stage._tasks.push_back(&task);
}

// The send-off, started by a tap on the pickup, which then hides itself.
void SendOff(GameObject& root, CarStage& stage) {
    auto& object = TaskObject(root, "send-off");
    auto& task = object.AddComponent<RewardedAtCarEnd>();
    task.confettiParticles = &object.CreateChild("confetti");
    // Gives every clip its own child object and audio source. The lambda holds the task object by
    // reference and is used only inside this function.
    auto source = [&object](const std::string& clip, float seconds) {
        auto& s = object.CreateChild(clip).AddComponent<engine::AudioSource>();
        s.SetClip(engine::AudioClip::Create(clip, seconds));
        return Ref<engine::AudioSource>(s);
    };
    // The three clips last 1.2 + 2.0 + 3.0 = 6.2 seconds. The test expects 6.7 from the tap to the
    // finish, which leaves 0.5 outside the clips.
    task.carHorn = source("horn", 1.2f);
    task.carStart = source("engine start", 2.0f);
    task.carIdle = source("engine idle", 3.0f);
    auto& pickup = object.CreateChild("pickup");
    pickup.AddComponent<engine::BoxCollider2D>().SetSize({4, 2});
    auto& tap = pickup.AddComponent<TapOnCollider>();
    // EndTask is added before the listener that hides the pickup. Once hidden, the pickup gets no
    // further taps, so the send-off is started once.
    tap.onTap.AddAuthored(Ref<RewardedAtCarEnd>(task), &RewardedAtCarEnd::EndTask);
    tap.onTap.AddAuthored(Ref<GameObject>(pickup), &GameObject::SetActive, false);
    stage._tasks.push_back(&task);
}

// The calls fill _tasks in order of play: trash at 0, mud at 1, send-off at 2. The test reads
// entries 0 and 2 by index.
StageBuilder Yard() {
    return [](GameObject& root, CarStage& stage) {
        scenario::OverlayCamera(root, stage);
        TrashAndTree(root, stage);
        Mud(root, stage);
        SendOff(root, stage);
    };
}

// Plays by looking at the scene, not by a timetable: each call of Act does at most one thing, and
// the counters let the test compare the work done with the work expected. It keeps a reference to
// the world, which must outlive it.
class Player {
public:
    explicit Player(GameWorld& world) : world_(world) {}

    // Looks at the running task and does what it asks: taps the marked piece
    // of trash, wipes the first mud part that is ready, taps the pickup.
    void Act() {
        // There may be no task on show, for instance between two tasks; the call then does nothing
        // and the test tries again later.
        zTask* task = scenario::ShownTask(world_);
        if (!task) return;
        // A task without trash gives an empty list, and one whose pieces are all unmarked at the
        // moment falls through to the checks below.
        for (Level2::Trash* trash : task->gameObject().GetComponentsInChildren<Level2::Trash>())
            if (trash->circleMark->activeSelf()) {
                Tap(trash->transform().position());
                ++trashTaps;
                return;
            }
        if (scenario::WipeReadyCard(world_, *task)) {
            ++wipes;
            return;
        }
        if (const TapOnCollider* pickup = task->gameObject().GetComponentInChildren<TapOnCollider>()) {
            Tap(pickup->transform().position());
            // The clock is read after Tap returns, so one frame is taken off. The 6.7 second check
            // depends on this being set once: a second hit on the pickup would move the start
            // time.
            tappedPickupAt = engine::Time::timeAsDouble() - GameWorld::kFrame;
        }
    }

    void Tap(Vector3 at) { world_.Tap(ScreenOf(at.x, at.y)); }

    int trashTaps = 0;
    int wipes = 0;
    // Negative until the pickup has been tapped, which the test checks before it uses the time.
    double tappedPickupAt = -1.0;

private:
    GameWorld& world_;
};

TEST(YardAndEnd, APlayerClearsTheYardAndTheSendOffFinishesThePickup) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    // Two vehicles with one stage each, so finishing the yard finishes the whole first vehicle.
    GameWorld world(store, {{Yard()}, {OneTap()}});
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(0, -1);
    world.Run(1.0);

    CarStage* stage = world.manager->tempStage.get();
    ASSERT_TRUE(stage);
    auto* trash = stage->_tasks[0]->gameObject().GetComponentsInChildren<Level2::Trash>()[1];
    Player player(world);
    // This tap goes straight through Tap and not Act, so it does not count in trashTaps, which
    // must still come to 3.
    player.Tap(trash->transform().position());
    EXPECT_FALSE(trash->isCompleted) << "the second piece is not marked yet";

    double endCarAt = -1.0;
    // 400 tries of 0.1 seconds allow at least 40 seconds of play, so a stage that hangs ends in a
    // failed check and not an endless loop.
    for (int tries = 0; endCarAt < 0 && tries < 400; ++tries) {
        world.Run(0.1);
        if (log.Contains("End Car"))
            endCarAt = engine::Time::timeAsDouble();
        else
            player.Act();
    }
    ASSERT_GE(endCarAt, 0.0) << "the pickup never finished";
    EXPECT_EQ(player.trashTaps, 3);
    EXPECT_EQ(player.wipes, 2) << "one stroke per mud part";
    // Three pieces report but the text is logged twice; the report that completes the set adds no
    // such line.
    EXPECT_EQ(log.Count("CheckCompletion"), 2);
    ASSERT_GE(player.tappedPickupAt, 0.0);
    // The finish is noticed up to one 0.1 second poll late, and the tap time is exact to a frame;
    // the tolerance is the sum of the two.
    EXPECT_NEAR(endCarAt - player.tappedPickupAt, 6.7, 0.1 + GameWorld::kFrame)
        << "confetti, horn, engine, idling";

    // The stage pointer is last used here, before the next-level button brings in another
    // vehicle's stage.
    const auto* sendOff = dynamic_cast<const RewardedAtCarEnd*>(stage->_tasks[2].get());
    ASSERT_TRUE(sendOff);
    EXPECT_TRUE(sendOff->confettiParticles->activeSelf());
    const auto& plays = engine::AudioLog::Of(world.scene).plays();
    for (const char* clip : {"horn", "engine start", "engine idle"})
        EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [clip](const auto& p) { return p.clip == clip; }))
            << clip;
    // Finishing the vehicle moves the level on to 1, while the stage stored for vehicle 0 reads 0.
    EXPECT_EQ(store.GetInt("LevelUnlock"), 1);
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 0);

    const engine::Button* next = UIGameplay::Instance()->btnNextLevel.get();
    // The button has to be showing before it is tapped, since the tap aims at the button itself.
    ASSERT_TRUE(next && next->gameObject().activeInHierarchy());
    world.Tap(*next);
    world.Run(0.6);
    EXPECT_EQ(world.manager->levelCurrent, 1);
    EXPECT_EQ(world.Running(), "v1s0") << "the bus";
}

}  // namespace
