// A player washes the bus: sprays the insects off the windscreen, rinses the
// foam, blows the dust (the network drops while the blower is going, and comes
// back), vacuums the floor, and the game moves on to the bus's next stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/basic_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "game/tasks/global/bus_dust_removal.hpp"
#include "game/tasks/global/foam_rinsing.hpp"
#include "game/tasks/global/insect_info.hpp"
#include "game/tasks/global/insect_spray.hpp"
#include "game/tasks/global/vaccum_buff.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/z_tool.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/game/support/unit_card.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using game_test::GameWorld;

Vector2 ScreenOf(float x, float y) {
    return GameWorld::PhoneScreenOf(x, y);
}

const std::vector<Vector3> kInsects = {
    {-1.5f, 2, 0}, {-0.5f, 2, 0}, {0.5f, 2, 0}, {1.5f, 2, 0}, {2.1f, 2, 0}};
// The three cards share this centre, and Wipe aims at it, so moving it moves both the cards and
// the strokes.
const Vector3 kCard{0, -1, 0};

// Which task objects were switched on, in order.
std::vector<std::string> switchedOn;

// Writes to a list shared by the whole process, so the fixture has to empty it before each test.
class SwitchLog : public engine::Component {
protected:
    // Logs each enable, not just the first, so a task that was switched on twice would show up
    // twice in the final comparison.
    void OnEnabled() override { switchedOn.push_back(gameObject().name()); }
};

template <class T>
T& AddTask(GameObject& root, CarStage& stage, const std::string& name) {
    GameObject& object = root.CreateChild(name);
    // Off before SwitchLog is added, otherwise building the stage would already be logged. The
    // order of AddTask calls is the order of the stage's tasks.
    object.SetActive(false);
    object.AddComponent<SwitchLog>();
    T& task = object.AddComponent<T>();
    stage._tasks.push_back(&task);
    return task;
}

GameObject& Tool(GameObject& parent, const std::string& name) {
    GameObject& tool = parent.CreateChild(name);
    // Well below the insects at y = 2 and the cards at y = -1, so a tool starts out touching
    // neither.
    tool.transform().SetPosition({0, -4, 0});
    return tool;
}

GameObject& Hidden(GameObject& parent, const std::string& name) {
    GameObject& object = parent.CreateChild(name);
    object.SetActive(false);
    return object;
}

// A card worked under a tool's tip.
ScratchController& Card(GameObject& parent, const std::string& name, GameObject& tool) {
    ScratchController& controller = game_test::UnitCard(parent, name, kCard);
    controller.tool = &tool;
    return controller;
}

void Box(GameObject& object, bool trigger) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize({0.4f, 0.4f});
    box.SetTrigger(trigger);
}

void BusWash(GameObject& root, CarStage& stage) {
    auto& insects = AddTask<InsectSpray>(root, stage, "insects");
    GameObject& bottle = Tool(insects.gameObject(), "bottle");
    // The tag is taken from InsectInfo, so bottle and insects agree on it without a second copy of
    // the string.
    bottle.SetTag(InsectInfo::kSprayTag);
    bottle.AddComponent<engine::SpriteRenderer>();
    Box(bottle, true);
    insects.sprayBottle = &bottle;
    insects.sprayParticles = &Hidden(bottle, "spray");
    for (std::size_t i = 0; i < kInsects.size(); ++i) {
        GameObject& insect = insects.gameObject().CreateChild("insect " + std::to_string(i + 1));
        insect.transform().SetPosition(kInsects[i]);
        insect.AddComponent<engine::SpriteRenderer>();
        Box(insect, false);
        // The check runs once for each insect removed, including one that is still falling when
        // the task has already ended.
        insect.AddComponent<InsectInfo>().OnInsectRemoved.AddAuthored(Ref<InsectSpray>(insects),
                                                                      &InsectSpray::checkForCompletion);
    }
    // The only task here that moves the stage on through a delayed load, 1 s after its end; the
    // test has to wait longer than that before it looks for the next task.
    insects.onStageCompleted.AddAuthored(Ref<CarStage>(stage), &CarStage::LoadTaskWithDelay, 1.0f);

    auto& rinse = AddTask<FoamRinsing>(root, stage, "rinse");
    GameObject& gun = Tool(rinse.gameObject(), "gun");
    rinse.waterGun = &gun.AddComponent<zTool>();
    rinse.waterParticles = &Hidden(gun, "water");
    // The finished card calls the task directly and no completion list is wired, so CompleteTask
    // has to move the stage on by itself.
    Card(rinse.gameObject(), "foam", gun)
        .onScratchComplete.AddAuthored(Ref<FoamRinsing>(rinse), &FoamRinsing::CompleteTask);

    auto& dust = AddTask<BusDustRemoval>(root, stage, "dust");
    GameObject& blower = Tool(dust.gameObject(), "blower");
    dust.blower = &blower;
    dust.blowerParticles = &Hidden(blower, "air");
    dust.blowerAudioSource = &blower.AddComponent<engine::AudioSource>();
    dust.blowerAudioSource->SetClip(engine::AudioClip::Create("blower", 0.5f));
    dust.dustScratchController = &Card(dust.gameObject(), "dust card", blower);
    // Two links lead to the next task: the finished card asks the task to check, and the task's
    // own completion list then calls OnTaskComplete.
    dust.dustScratchController->onScratchComplete.AddAuthored(Ref<BusDustRemoval>(dust),
                                                              &BusDustRemoval::CheckCompletion);
    dust.onStageCompleted.AddAuthored(Ref<zTask>(dust), &zTask::OnTaskComplete, 0);

    auto& vacuum = AddTask<VaccumBuff>(root, stage, "vacuum");
    GameObject& hose = Tool(vacuum.gameObject(), "hose");
    // The fields are named for water, but here they hold the hose and its suction.
    vacuum.waterGun = &hose;
    vacuum.waterParticles = &Hidden(hose, "suction");
    vacuum.zValue = 10.0f;
    Card(vacuum.gameObject(), "floor", hose)
        .onScratchComplete.AddAuthored(Ref<VaccumBuff>(vacuum), &VaccumBuff::Complete);
    vacuum.onStageCompleted.AddAuthored(Ref<zTask>(vacuum), &zTask::OnTaskComplete, 0);
}

void OneTap(GameObject& root, CarStage& stage) {
    GameObject& object = root.CreateChild("tap");
    // No SwitchLog on this one, so the taps of the other stages stay out of the recorded order.
    object.SetActive(false);
    stage._tasks.push_back(&object.AddComponent<BasicTask>());
}

class BusWashScenario : public ::testing::Test {
protected:
    BusWashScenario() {
        // Members are built before this body, so the world exists by now, but no stage has been
        // started and nothing worth keeping has been logged.
        switchedOn.clear();
        engine::Screen::Set(1080, 1920);
        UILoading::Hide();
        UIGameplay::Show();
    }

    std::string Current() const {
        // Both pointers may be null, before a stage is loaded or between tasks. The empty name
        // then matches no task, which also ends the loop in WipeOff.
        const CarStage* stage = world.manager->tempStage.get();
        const zTask* task = stage ? stage->currentTask.get() : nullptr;
        return task ? task->gameObject().name() : "";
    }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) world.scene.Step(GameWorld::kFrame);
    }

    // Held over the card row by row, a point a frame, `rows` of the four rows
    // from `firstRow`; the press stays down between calls until Lift().
    void Wipe(int firstRow, int rows) {
        // Offsets from the card's centre, 0.25 apart. There are four, so firstRow + rows must not
        // exceed 4.
        static constexpr float kRows[] = {-0.4f, -0.15f, 0.1f, 0.35f};
        for (int row = firstRow; row < firstRow + rows; ++row) {
            // Even rows run right and odd rows run back: row 0 ends at +0.7, where row 1 begins,
            // so the pointer only climbs 0.25 between them and makes no jump across the card.
            const bool right = row % 2 == 0;
            for (int step = 0; step <= 14; ++step) {
                // Fifteen points a row, for example -0.7 at step 0, 0 at step 7 and +0.7 at step
                // 14 on an even row.
                const float dx = (right ? -0.7f : 0.7f) + (right ? 0.1f : -0.1f) * static_cast<float>(step);
                const Vector2 at = ScreenOf(kCard.x + dx, kCard.y + kRows[row]);
                // Only the first point after a Lift presses. Wipe(0, 1) followed by Wipe(1, 3) is
                // therefore one unbroken press, which the network drop relies on.
                if (!pressed_) {
                    world.input.Press(at);
                    pressed_ = true;
                } else {
                    world.input.Move(at);
                }
                Step();
            }
        }
    }
    void Lift() {
        world.input.Release(world.input.pointerPosition());
        pressed_ = false;
        // Gives the release a frame of its own, so that a following press counts as a new one.
        Step();
    }
    // Whole strokes until the task is no longer the one named.
    void WipeOff(const std::string& task) {
        // At most six strokes, so a card that does not come off fails the caller's next check
        // instead of looping for good.
        for (int stroke = 0; stroke < 6 && Current() == task; ++stroke) {
            Wipe(0, 4);
            Lift();
            world.Run(0.6);  // a worked-off card fades for 0.5 s before it completes
        }
    }

    bool NoticeOpen() const {
        const UINoInternet* notice = UINoInternet::Instance();
        // There may be no notice at all yet, which counts as closed.
        return notice && UIManager::Instance()->IsOpen(*notice);
    }

    engine::MemoryKeyValueStore store;
    // Declared before the world so that it also captures what is logged while the world is being
    // built.
    engine::LogCapture log;
    // Takes the store by name, so the store has to be declared above it. Level 1 is the wash
    // followed by a one-tap stage, the "v1s1" expected at the end.
    GameWorld world{store, {{OneTap}, {BusWash, OneTap}}};
    bool pressed_ = false;
};

TEST_F(BusWashScenario, InsectsRinseDustAndVacuumEachOnceInOrderThroughANetworkDrop) {
    world.manager->PlaytLevelStage(1, 0);
    world.Run(1.5);
    ASSERT_EQ(Current(), "insects");

    // A sweep over the windscreen, pausing on each insect: the fourth ends the
    // task while the fifth, touched a moment later, is still falling.
    world.input.Press(ScreenOf(kInsects[0].x, kInsects[0].y));
    for (const Vector3& insect : kInsects) {
        world.input.Move(ScreenOf(insect.x, insect.y));
        // Twenty frames on each insect give the bottle time to arrive and touch it before the
        // pointer moves on.
        Step(20);
    }
    world.input.Release(world.input.pointerPosition());
    // Covers the 1 s delay before the next task. If the fifth insect had ended the task a second
    // time, the stage would have gone past "rinse".
    world.Run(1.5);
    ASSERT_EQ(Current(), "rinse") << "one end for the five insects";
    world.Run(1.0);  // the gun and the card arm
    ASSERT_EQ(Current(), "rinse") << "the late fifth insect skipped nothing";
    WipeOff("rinse");
    ASSERT_EQ(Current(), "dust");
    world.Run(1.0);

    const CarStage& stage = *world.manager->tempStage;
    // The cast is unchecked. It holds because the name was just asserted to be "dust", and AddTask
    // gave that name to a BusDustRemoval.
    auto& dust = static_cast<BusDustRemoval&>(*stage.currentTask);
    engine::GameObject& air = *dust.blowerParticles;
    engine::AudioSource& sound = *dust.blowerAudioSource;
    // One row of four gets the blower going but leaves most of the strokes for after the drop. The
    // press stays down.
    Wipe(0, 1);
    EXPECT_TRUE(air.activeSelf());
    EXPECT_TRUE(sound.isPlaying());

    world.services.device.SetReachability(services::NetworkReachability::NotReachable);
    // The stage need not notice at once, so frames pass until it does, with a limit that keeps a
    // missed drop from hanging the test.
    for (int frame = 0; frame < 250 && !NoticeOpen(); ++frame) Step();
    ASSERT_TRUE(NoticeOpen()) << "the stage noticed the drop";
    EXPECT_FALSE(world.manager->isPlay);
    // Taken once the notice is up, because until then the blower may still be following the press.
    const Vector3 blowerAt = dust.blower->transform().position();
    Step(3);
    EXPECT_FALSE(air.activeSelf()) << "the stream stops while the notice is up";
    EXPECT_FALSE(sound.isPlaying()) << "and the sound";
    EXPECT_EQ(dust.blower->transform().position(), blowerAt) << "the held press moves nothing";

    world.services.device.SetReachability(services::NetworkReachability::ViaLocalAreaNetwork);
    for (int frame = 0; frame < 250 && NoticeOpen(); ++frame) Step();
    ASSERT_FALSE(NoticeOpen());
    EXPECT_TRUE(world.manager->isPlay);
    // Carries on with moves only, so if the blower starts again it is not because of a new press.
    Wipe(1, 3);
    EXPECT_TRUE(air.activeSelf()) << "blowing resumes under the same press";
    EXPECT_TRUE(sound.isPlaying());
    Lift();
    world.Run(0.6);
    // Does nothing if the rows above already finished the card and the stage has moved on.
    WipeOff("dust");
    ASSERT_EQ(Current(), "vacuum");
    world.Run(1.0);
    WipeOff("vacuum");

    world.Run(1.0);
    EXPECT_EQ(world.Running(), "v1s1");
    EXPECT_EQ(store.GetInt("StageUnlock_1"), 1);
    // An exact comparison: a task that was skipped, repeated or out of order would fail it.
    EXPECT_EQ(switchedOn, (std::vector<std::string>{"insects", "rinse", "dust", "vacuum"}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
