/*
 * Builds two tasks that differ in how they are finished but share the idling engine: a tarp ended
 * by swiping and a strap ended by a tap. Each builder adds its task, lets IdlingTask hook the
 * engine's start to the task's start, and then creates the parts. The stop is not hooked up by
 * IdlingTask. Each builder must add StopShaking itself, to the same event that completes the task,
 * or the vehicle would go on shaking.
 */
#include "app/demo_tarp.hpp"

#include <memory>

#include "app/demo_builders.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_layers.hpp"
#include "game/level/basic_task.hpp"
#include "game/tools/car_start_run.hpp"
#include "game/tools/swipe_checker.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/vibration_effect.hpp"
#include "game/tools/z_rope.hpp"
#include "game/tools/z_rotation.hpp"

namespace app::demo {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The tarp lifts a quarter unit a swipe at 60 frames a second, from 0.5 to the
// default 3: one long stroke of ten swipes.
constexpr float kTarpSpeed = 15.0f;
constexpr Vector3 kLeftHook{-2, 1.2f, 0};
constexpr Vector3 kRightHook{2, 1.2f, 0};

// The vehicle outside idles while the task runs: its engine starts as the
// task starts and stops as it ends.
CarStartRun& IdlingTask(BasicTask& task, CarStage& stage) {
    // The stage must already have its carSetupMain, as it is dereferenced without a check.
    GameObject& vehicle = *stage.carSetupMain;
    // An existing CarStartRun is reused, so that several idling tasks on one vehicle share a
    // single component and do not shake it twice over.
    CarStartRun* idle = vehicle.GetComponent<CarStartRun>();
    if (!idle) idle = &vehicle.AddComponent<CarStartRun>();
    task.showNoAds = true;
    task.isClickable = false;
    task.onStart.AddAuthored(Ref<CarStartRun>(*idle), &CarStartRun::StartShaking);
    return *idle;
}

std::shared_ptr<const engine::Prefab> StrapLink() {
    return std::make_shared<engine::Prefab>("strap link", [](GameObject& link) {
        link.AddComponent<engine::SpriteRenderer>().SetSprite(CardSprite("strap link", 0.15f, 0.45f));
    });
}

}  // namespace

void TarpTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<BasicTask>(root, stage, "Swipe the tarp off");
    CarStartRun& idle = IdlingTask(task, stage);
    GameObject& object = task.gameObject();

    GameObject& tarp = object.CreateChild("tarp");
    tarp.transform().SetPosition({0, 0.5f, 0});
    auto& swipe = tarp.AddComponent<SwipeChecker>();
    swipe.speed = kTarpSpeed;
    // The swipe's end completes the task and then stops the engine, in the order the two listeners
    // are added.
    swipe.swipeDone.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    swipe.swipeDone.AddAuthored(Ref<CarStartRun>(idle), &CarStartRun::StopShaking);
    GameObject& cloth = Picture(tarp, "tarp cloth", {0, 0, 0}, 5.2f, 3.2f);
    cloth.AddComponent<VibrationEffect>();
    // The layer and the collider go on the cloth, the part that is seen and moves with its parent,
    // and not on the empty tarp object that holds the SwipeChecker.
    cloth.SetLayer(GameLayers::kPlayer);
    cloth.AddComponent<engine::BoxCollider2D>().SetSize({5.2f, 3.2f});

    // Centred at x 1.6, within the cloth's half width of 2.6, and with its lower edge at 2.9,
    // above the cloth at rest, so the cloth meets it only on the way up.
    GameObject& fan = Picture(object, "dashboard fan", {1.6f, 3.2f, 0}, 0.6f, 0.6f);
    auto& fanCollider = fan.AddComponent<engine::BoxCollider2D>();
    fanCollider.SetSize({0.6f, 0.6f});
    // A trigger reports the overlap without blocking, so the fan does not stop the cloth.
    fanCollider.SetTrigger(true);
    auto& spin = fan.AddComponent<ZRotation>();
    // Off, so that the fan stands still at first and does not spin as soon as the task appears.
    spin.isAutoEnable = false;
    spin.rotationSpeed = 360.0f;
}

void StrapTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<BasicTask>(root, stage, "Hang the strap");
    CarStartRun& idle = IdlingTask(task, stage);
    GameObject& object = task.gameObject();

    // Static, so the hook holds its place under the strap's pull. The right hook is a picture
    // without a body.
    Picture(object, "left hook", kLeftHook, 0.4f, 0.4f)
        .AddComponent<engine::Rigidbody2D>()
        .SetBodyType(engine::RigidbodyType2D::Static);
    Picture(object, "right hook", kRightHook, 0.4f, 0.4f);
    GameObject& strap = object.CreateChild("strap");
    auto& line = strap.AddComponent<engine::LineRenderer>();
    // The middle point lies at 0.4, which is 0.8 below the hooks at 1.2, and gives the strap its
    // sag.
    line.SetPositions({kLeftHook, {0, 0.4f, 0}, kRightHook});
    auto& rope = strap.AddComponent<zRope>();
    rope.myLine = &line;
    rope.SegmentsPrefabs = {StrapLink()};
    rope.HangFirstSegment = true;
    // The same hook constants place the pictures, the line's ends and both anchors, so moving a
    // hook moves the strap's end with it.
    rope.FirstSegmentConnectionAnchor = {kLeftHook.x, kLeftHook.y};
    rope.HangLastSegment = true;
    rope.LastSegmentConnectionAnchor = {kRightHook.x, kRightHook.y};

    GameObject& buckle = Picture(object, "buckle", {0, -2, 0}, 0.7f, 0.7f);
    buckle.AddComponent<engine::BoxCollider2D>().SetSize({0.7f, 0.7f});
    auto& tap = buckle.AddComponent<TapOnCollider>();
    tap.onTap.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    tap.onTap.AddAuthored(Ref<CarStartRun>(idle), &CarStartRun::StopShaking);
}

}  // namespace app::demo
