// A player changes a pickup's wheel: the lifter raises the car, four taps on
// the wheel drive the rig through its screws and tyre, the old tyre falls, and
// a tap task after it ends the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/basic_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/global/tyre_chnage_car.hpp"
#include "game/tools/animation_events_for_tyre.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/waypoint_lifter.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game_test::GameWorld;

// The wheel, its collider and the old tyre all start at this point, and the test derives its tap
// position and its fall check from it.
constexpr Vector3 kWheel{1.5f, -1, 0};
constexpr Vector3 kLiftHome{0, -3, 0};
constexpr Vector3 kLiftTop{0, -1.5f, 0};

// Positions are set after the object has its parent. The test later compares positions read back
// from the scene with the same constants.
GameObject& Point(GameObject& parent, const std::string& name, const Vector3& at) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    return object;
}

// The pickup's wheel stage: the tyre change with its lifter (switched on as
// the task starts) and its wheel rig, then a tap task.
void WheelStage(GameObject& root, CarStage& stage) {
    GameObject& overlay = Point(root, "Overlay camera", {0, 0, -10});
    auto& camera = overlay.AddComponent<engine::Camera>();
    camera.SetRenderType(engine::CameraRenderType::Overlay);
    stage._overlayCamera = &camera;
    GameObject& body = Point(root, "pickup", {0, 0, 0});

    GameObject& lifterObject = root.CreateChild("lifter");
    // The object stays inactive while the lifter's fields are filled in below, and the task's
    // onStageStarted event switches it on. The lifter therefore has its car, way points and clips
    // before it runs.
    lifterObject.SetActive(false);
    auto& lifter = lifterObject.AddComponent<CarLifter>();
    lifter.car = &body;
    lifter.lifterParent = &Point(lifterObject, "lift", kLiftHome);
    lifter.initPos = &Point(root, "lift home", kLiftHome);
    lifter.midPOs = &Point(root, "lift mid", {0, -2.5f, 0});
    lifter.mid2Pos = &Point(root, "lift mid 2", {0, -2, 0});
    lifter.finalPos = &Point(root, "lift top", kLiftTop);
    for (const char* clip : {"jack down", "jack up", "jack pump"})
        lifter.jackAudioClips.push_back(engine::AudioClip::Create(clip, 0.3f));
    lifter.liftAudioClips = engine::AudioClip::Create("lift", 0.3f);

    GameObject& taskObject = root.CreateChild("Change the tyre");
    taskObject.SetActive(false);
    auto& task = taskObject.AddComponent<TyreChnageCar>();
    task.isProgression = true;
    task.handler = &lifter;
    task.jeepWithouTyres = &body;
    // The last argument is stored with the listener, so raising the event calls SetActive(true) on
    // the lifter's object.
    task.onStageStarted.AddAuthored(Ref<GameObject>(lifterObject), &GameObject::SetActive, true);
    // This link lets the stage go on: when the change is finished the task reports itself
    // complete, and "Drive off" follows it in the stage's list.
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);

    GameObject& wheel = Point(taskObject, "wheel", kWheel);
    wheel.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
    // Each tap that hits the wheel's collider calls PerformAction once. The task works out from
    // its own progress which step that tap stands for.
    wheel.AddComponent<TapOnCollider>().onTap.AddAuthored(Ref<TyreChangeTask>(task),
                                                          &TyreChangeTask::PerformAction);
    auto& rig = wheel.AddComponent<engine::Animator>();
    // Events are listed by time and method name, and AnimationEventsForTyre on this same object
    // receives them. A name without a receiver there would break the check for warnings at the end
    // of the test.
    rig.AddState({"ScrewUnFolding",
                  1.0f,
                  false,
                  {{0.2f, "PlayDrillSound"}, {0.3f, "PlayHaptics"}, {0.6f, "PlayScrewSound"}}});
    // AddRigidBody2D comes halfway through the state. Until then the old tyre has no body and
    // stays in place; from then on gravity pulls it down.
    rig.AddState({"tyreOut", 1.0f, false, {{0.2f, "PlayTyreSound"}, {0.5f, "AddRigidBody2D"}}});
    rig.AddState({"ScrewFolding", 1.0f, false, {{0.3f, "PlayTyreChangeSound"}}});
    task.screwAnimator = &rig;
    auto& relay = wheel.AddComponent<AnimationEventsForTyre>();
    relay._TyreChange = &Point(wheel, "old tyre", kWheel);
    relay.drillSound = engine::AudioClip::Create("drill", 0.5f);
    relay.screwSound = engine::AudioClip::Create("screw", 0.5f);
    relay.tyreSound = engine::AudioClip::Create("tyre", 0.5f);
    relay.tyreWithScrew = engine::AudioClip::Create("tyre with screw", 0.5f);
    // The order of these pushes is the order of play, and the test reads the tyre change as
    // _tasks[0].
    stage._tasks.push_back(&task);

    GameObject& tap = root.CreateChild("Drive off");
    tap.SetActive(false);
    stage._tasks.push_back(&tap.AddComponent<BasicTask>());
}

// A second stage with a single tap task, there so that finishing the wheel stage has somewhere to
// lead.
void OneTap(GameObject& root, CarStage& stage) {
    GameObject& tap = root.CreateChild("tap");
    tap.SetActive(false);
    stage._tasks.push_back(&tap.AddComponent<BasicTask>());
}

// Commands() holds different kinds of device call in variants; get_if gives null for the other
// kinds, so just the haptic ones are counted.
int Haptics(const services::DeviceStandIn& device) {
    int n = 0;
    for (const auto& call : device.Commands())
        if (std::get_if<services::HapticPlayed>(&call)) ++n;
    return n;
}

TEST(TyreChange, FourTapsOnTheWheelChangeTheTyreSilentlyWithSoundOffAndTheStageMovesOn) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    // The setting goes into the store before the world is built, so it is already there when the
    // AudioManager is created.
    store.SetInt("isSoundEnabled", 0);
    engine::LogCapture log;
    // The inner list is one vehicle with two stages, which is why the test ends at "v0s1" and not
    // at a second vehicle.
    GameWorld world(store, {{WheelStage, OneTap}}, [](GameWorld& w) {
        auto& audio = w.scene.CreateObject("AudioManager");
        audio.AddComponent<AudioManager>().audioSource = &audio.AddComponent<engine::AudioSource>();
        w.scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
    });
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(0, -1);
    world.Run(0.6);  // the stage loads and the tyre change starts
    CarStage& stage = *world.manager->tempStage;
    TyreChnageCar& task = *stage._tasks[0].As<TyreChnageCar>();
    ASSERT_TRUE(task.gameObject().activeInHierarchy());
    GameObject& wheel = *task.gameObject().FindChild("wheel");
    GameObject& oldTyre = *wheel.FindChild("old tyre");
    GameObject& lift = *task.handler->lifterParent;
    const engine::Image& fill = *UIGameplay::Instance()->progressBar->fillBar;
    // The point is worked out once and used for all four taps, which holds as long as neither the
    // wheel nor the overlay camera moves. The screen size has to be set before this.
    const Vector3 onScreen = stage._overlayCamera->WorldToScreenPoint(kWheel);

    // Time for the lift to climb from -3 through -2.5 and -2 to -1.5 before the first tap.
    world.Run(3.0);
    EXPECT_NEAR(lift.transform().position().y, kLiftTop.y, 0.05f) << "the car is up";
    std::vector<float> fills;
    for (int tap = 0; tap < 4; ++tap) {
        // Checked before the fourth tap because that tap sends the lifter home: here the tyre must
        // be out while the car is still up.
        if (tap == 3) {
            EXPECT_LT(oldTyre.transform().position().y, kWheel.y - 0.5f) << "the old tyre fell out";
            EXPECT_NEAR(lift.transform().position().y, kLiftTop.y, 0.05f);
        }
        world.Tap({onScreen.x, onScreen.y});
        // Each rig state lasts 1.0, so 1.2 lets its events fire and the bar settle before the next
        // tap.
        world.Run(1.2);
        fills.push_back(fill.fillAmount());
    }
    // The bar counts five steps and the first tap already brings it to the second: 2/5 = 0.4, then
    // 3/5, 4/5 and 5/5.
    EXPECT_EQ(fills, (std::vector<float>{0.4f, 0.6f, 0.8f, 1.0f}));
    // A second body would mean that the AddRigidBody2D event was handled twice.
    EXPECT_EQ(oldTyre.GetComponents<engine::Rigidbody2D>().size(), 1u);
    EXPECT_NEAR(lift.transform().position().y, kLiftHome.y, 0.05f) << "the lifter went back at step 5";
    EXPECT_EQ(stage.currentTask->gameObject().name(), "Drive off");
    EXPECT_TRUE(engine::AudioLog::Of(world.scene).plays().empty()) << "sound is stored off";
    // One haptic for each of the four taps, plus the single PlayHaptics event in "ScrewUnFolding",
    // makes 5. Sound being off does not silence them.
    EXPECT_EQ(Haptics(world.services.device), 5) << "four taps on the wheel and the rig's unscrewing";

    // This tap ends "Drive off", the last task of the stage, so the unlocked stage is stored as 1
    // and the second stage loads.
    world.Tap();
    world.Run(1.0);
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 1);
    EXPECT_EQ(world.Running(), "v0s1");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "every rig event has its receiver";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
