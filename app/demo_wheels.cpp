/*
 * Builds the two wheel-change tasks, each from a lifter, a task that switches it on, and a
 * tappable wheel with an animator and a relay; templates make the parts common to pickup and bus.
 * A tap calls PerformAction on the task, and the rig's states call relay methods by name at set
 * times. On the pickup each step waits for a tap, while on the bus the first tap starts a chain
 * that the rig carries on. Build the lifter before the task, and the task before the wheel.
 */
#include "app/demo_wheels.hpp"

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/tyre_chnage_bus.hpp"
#include "game/tasks/global/tyre_chnage_car.hpp"
#include "game/tools/animation_events_bus.hpp"
#include "game/tools/animation_events_for_tyre.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/waypoint_lifter.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

constexpr float kPixelsPerUnit = 100.0f;
constexpr Vector3 kWheel{1.4f, -1.3f, 0};

GameObject& Picture(GameObject& parent, const std::string& name, Vector3 at, float width, float height,
                    bool shown = true) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    // The rectangle is in pixels, so the size in units is scaled up and the sprite scales it back:
    // a 1.2 wheel gets 120 pixels, and 120 / 100 is 1.2 again.
    object.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite::Create(
        name, {0, 0, width * kPixelsPerUnit, height * kPixelsPerUnit}, kPixelsPerUnit));
    object.SetActive(shown);
    return object;
}

GameObject& Point(GameObject& parent, const std::string& name, Vector3 at) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    return object;
}

engine::AudioClip Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 0.4f);
}

// The lift under the vehicle, switched off until its task switches it on.
template <class Lifter>
Lifter& AddLifter(GameObject& root, CarStage& stage, const std::string& name) {
    GameObject& object = root.CreateChild(name);
    // Off before the component is added, so the lifter does not come on while its fields are still
    // empty.
    object.SetActive(false);
    auto& lifter = object.AddComponent<Lifter>();
    lifter.car = stage.carSetupMain;
    lifter.lifterParent = &Picture(object, name + " arm", {0, -3.2f, 0}, 2.4f, 0.3f);
    // The four stops climb by 0.4, 0.3 and 0.2, from -3.2 to -2.3, 0.9 in all. The arm's picture
    // starts at the rest point, so move both together.
    lifter.initPos = &Point(object, "rest", {0, -3.2f, 0});
    lifter.midPOs = &Point(object, "half up", {0, -2.8f, 0});
    lifter.mid2Pos = &Point(object, "nearly up", {0, -2.5f, 0});
    lifter.finalPos = &Point(object, "up", {0, -2.3f, 0});
    lifter.sparkles = &Picture(object, "sparkles", {0, 1.8f, 0}, 3, 0.5f, false);
    lifter.jackAudioClips = {Clip("jack up"), Clip("jack down"), Clip("jack click")};
    lifter.liftAudioClips = Clip("lift top");
    return lifter;
}

// The task, its hint hand at the wheel, and the lifter it switches on.
template <class Task, class Lifter>
Task& AddTyreTask(GameObject& root, CarStage& stage, const std::string& name, Lifter& lifter) {
    GameObject& object = root.CreateChild(name);
    object.SetActive(false);
    auto& task = object.AddComponent<Task>();
    stage._tasks.push_back(&task);
    task.isProgression = true;
    task.progressIcon = engine::Sprite::Create("wheel icon", {0, 0, 64, 64});
    task.handler = &lifter;
    task.handHolding = &Picture(object, "hint hand", kWheel + Vector3(0.5f, -0.5f, 0), 0.6f, 0.6f, false);
    // Setting handler only tells the task about the lifter; this link switches on the lifter's
    // object, which AddLifter left off.
    task.onStageStarted.AddAuthored(Ref<GameObject>(lifter.gameObject()), &GameObject::SetActive, true);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    return task;
}

// The wheel: each tap on it, through the stage's overlay camera, takes a step;
// the rig's states play on its animator and call the relay beside it.
template <class Relay>
Relay& AddWheel(GameObject& task, TyreChangeTask& steps) {
    GameObject& wheel = Picture(task, "wheel", kWheel, 1.2f, 1.2f);
    // Same size as the picture, so the whole 1.2 square takes taps; resize both together.
    wheel.AddComponent<engine::BoxCollider2D>().SetSize({1.2f, 1.2f});
    wheel.AddComponent<TapOnCollider>().onTap.AddAuthored(Ref<TyreChangeTask>(steps),
                                                          &TyreChangeTask::PerformAction);
    steps.screwAnimator = &wheel.AddComponent<engine::Animator>();
    // The relay shares the animator's object, and the states name its methods as plain strings:
    // renaming a relay method needs the same change in the event lists.
    auto& relay = wheel.AddComponent<Relay>();
    relay.drillSound = Clip("drill");
    relay.screwSound = Clip("screws");
    relay.tyreSound = Clip("tyre");
    relay.tyreWithScrew = Clip("new tyre");
    return relay;
}

}  // namespace

void PickupWheelsTask(GameObject& root, CarStage& stage) {
    auto& lifter = AddLifter<CarLifter>(root, stage, "jack");
    auto& task = AddTyreTask<TyreChnageCar>(root, stage, "Change the tyre", lifter);
    GameObject& object = task.gameObject();
    task.sparkles = &Picture(object, "shine", kWheel, 1.4f, 1.4f, false);
    task.jeepWithouTyres = stage.carSetupMain;
    auto& relay = AddWheel<AnimationEventsForTyre>(object, task);
    relay._TyreChange = &Picture(relay.gameObject(), "old tyre", kWheel, 1.1f, 1.1f);
    // Each state is over before a player's next tap can come.
    engine::Animator& rig = *task.screwAnimator;
    rig.AddState({"ScrewUnFolding",
                  0.8f,
                  false,
                  {{0.1f, "PlayDrillSound"}, {0.2f, "PlayHaptics"}, {0.5f, "PlayScrewSound"}}});
    rig.AddState({"tyreOut", 0.8f, false, {{0.1f, "PlayTyreSound"}, {0.4f, "AddRigidBody2D"}}});
    rig.AddState({"ScrewFolding", 0.8f, false, {{0.2f, "PlayTyreChangeSound"}}});
}

void BusWheelsTask(GameObject& root, CarStage& stage) {
    auto& lifter = AddLifter<BusLifter>(root, stage, "lift");
    auto& task = AddTyreTask<TyreChnageBus>(root, stage, "Change the wheel", lifter);
    // A stage template cannot hold the scene's camera: the view takes the main
    // camera when it is set.
    task.onStageStarted.AddAuthored([view = Ref<TyreChnageBus>(task)] {
        // The Ref is resolved when the task starts, not when it is built, and an empty one does
        // nothing. The camera goes in before ChangeCameraVew, which needs it.
        if (TyreChnageBus* t = view.get()) {
            t->mainCamera = engine::Camera::main();
            t->ChangeCameraVew();
        }
    });
    auto& relay = AddWheel<AnimationEventsBus>(task.gameObject(), task);
    relay.tyreChanger = &task;
    relay._TyreChange =
        &Picture(relay.gameObject(), "loose wheel", kWheel + Vector3(0.8f, 0, 0), 1.2f, 1.2f, false);
    // One tap sets the rig going; from there it takes the steps itself.
    auto& tap = *relay.gameObject().GetComponent<TapOnCollider>();
    // Shares onTap with PerformAction, so the tap that takes the first step also disables the
    // component; a second tap would otherwise add a step on top of the rig's own.
    tap.onTap.AddAuthored(Ref<engine::Component>(tap), &engine::Component::SetEnabled, false);
    engine::Animator& rig = *task.screwAnimator;
    // removeCarTyre falls at 1.2, the state's full length, so the next step is taken when the
    // movement is over. Dropping that event would stop the chain here, as taps are off by then.
    rig.AddState({"ScrewUnFolding",
                  1.2f,
                  false,
                  {{0.1f, "PlayDrillSound"}, {0.6f, "PlayScrewSound"}, {1.2f, "removeCarTyre"}}});
    rig.AddState(
        {"tyreOut", 1.0f, false, {{0.2f, "PullTyreOut"}, {0.4f, "PlayTyreSound"}, {1.0f, "removeCarTyre"}}});
    // The wheel is pushed in at 0.5, well before the closing step at 1.2. With the three states
    // back to back the change lasts 1.2 + 1.0 + 1.2 = 3.4 s.
    rig.AddState({"ScrewFolding",
                  1.2f,
                  false,
                  {{0.3f, "PlayTyreChangeSound"}, {0.5f, "PushTyreIn"}, {1.2f, "removeCarTyre"}}});
}

}  // namespace app
