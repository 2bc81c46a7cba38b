/*
 * Describes the van as two stages and builds the parts of the first one. The builders run in the
 * order listed: an effects camera, which adds no task, then the hood and the windscreen. Both
 * tasks follow one pattern, in which the task's start moves the camera in and the player's action
 * asks for completion after a short delay. The links between parts are authored listeners, so the
 * builders only connect objects and hold no state of their own. The second stage comes from
 * VanBodyStage.
 */
#include "app/demo_van.hpp"

#include <string>

#include "app/demo_builders.hpp"
#include "app/demo_van_body.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/car_task.hpp"
#include "game/level/fix_cam.hpp"
#include "game/tools/tarsk/camera_view.hpp"
#include "game/tools/tarsk/fly_effect.hpp"
#include "game/tools/tarsk/follow_cam_main.hpp"
#include "game/tools/tarsk/in_out_effect.hpp"
#include "game/tools/tarsk/play_audio_sequece.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace demo;

const Vector3 kHood{0, -0.5f, 0};
const Vector3 kWindscreen{0, 0.8f, 0};
constexpr float kCompletionDelay = 0.5f;

// Done half a second after a tap on the hood, seen up close; an arrow hovers over it.
void OpenHoodTask(GameObject& root, CarStage& stage) {
    Tarsk::CarTask& task = AddCarTask(root, stage, "Open the hood");
    GameObject& object = task.gameObject();
    // The view only moves the camera when MoveCam is called, so it has to be tied to the task's
    // start below.
    Tarsk::CameraView& close = View(object, "hood view", kHood, 3.0f);
    task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(close), &Tarsk::CameraView::MoveCam);
    GameObject& hood = Picture(object, "hood", kHood, 2.4f, 0.8f);
    // The collider has the picture's own size, so a tap counts anywhere on the visible hood.
    hood.AddComponent<engine::BoxCollider2D>().SetSize({2.4f, 0.8f});
    auto& tap = hood.AddComponent<Tarsk::TapOnCollider>();
    tap._isClickSound = true;
    tap.onTap.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                          kCompletionDelay);
    // Sits at y -0.5 + 0.8 = 0.3, just above the hood, whose upper edge is at -0.1.
    Picture(object, "arrow", {kHood.x, kHood.y + 0.8f, 0}, 0.4f, 0.4f).AddComponent<Tarsk::FlyEffect>();
}

// The windscreen wiped with the finger behind the cover, a pulsing mark on it
// and a squeak while it is worked; done, the camera goes back to the whole van.
void WipeWindscreenTask(GameObject& root, CarStage& stage) {
    Tarsk::CarTask& task = AddCarTask(root, stage, "Wipe the windscreen");
    task.isTransitionEffect = true;
    GameObject& object = task.gameObject();
    Tarsk::CameraView& close = View(object, "glass view", kWindscreen, 3.0f);
    task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(close), &Tarsk::CameraView::MoveCam);
    // A second view for the way out: the first is tied to OnStart, this one to OnComplete, so the
    // close-up lasts until the task is complete.
    Tarsk::CameraView& whole = View(object, "van view", {0, 0, 0}, 5.0f);
    // The tablet size is set to the same 5.0 as the view's ordinary size.
    whole.cameraSizeTablet = 5.0f;
    task.OnComplete.AddAuthored(Ref<Tarsk::CameraView>(whole), &Tarsk::CameraView::MoveCam);

    GameObject& glass = Picture(object, "windscreen", kWindscreen, 2.4f, 1.0f);
    auto& mask = glass.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(kBrushPixels);
    auto& watcher = glass.AddComponent<Tarsk::ScratchController>();
    // The watcher reads its progress from this mask, so both must belong to the same glass.
    watcher._scratchCardManager = &mask;
    // Wiping 85 percent is enough, which spares the player hunting for the last specks along the
    // edges.
    watcher.maxPercent = 0.85f;
    watcher.onScratchComplete.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                          kCompletionDelay);

    // Centred 1.5 to the right, so its left edge at 1.3 stays clear of the glass, which ends at
    // 1.2.
    Picture(object, "wipe mark", {kWindscreen.x + 1.5f, kWindscreen.y, 0}, 0.4f, 0.4f)
        .AddComponent<Tarsk::InOutEffect>();
    // The source and its sequence share an object of their own, so switching that one object off
    // silences the sound without touching the glass.
    GameObject& squeak = object.CreateChild("squeak");
    auto& source = squeak.AddComponent<engine::AudioSource>();
    auto& loop = squeak.AddComponent<Tarsk::PlayAudioSequece>();
    loop.audioSource = &source;
    loop.audioClips = {engine::AudioClip::Create("squeak", 0.4f),
                       engine::AudioClip::Create("squeak high", 0.3f)};
    // A second listener on the same event: the squeak ends as soon as the glass is clean, while
    // the task completes half a second later.
    watcher.onScratchComplete.AddAuthored(Ref<GameObject>(squeak), &GameObject::SetActive, false);
}

// A camera for effects drawn over the van, stacked onto the base camera where
// the vehicle shows one, and following the main camera.
void EffectsCamera(GameObject& root, CarStage& /*stage*/) {
    // Made under the root and not under a task, so it does not depend on either task's object. The
    // stage parameter is there only to fit the builder's signature.
    GameObject& object = root.CreateChild("Effects camera");
    // Set back along z, so that the van's parts, which lie at z 0, are in front of the camera.
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetRenderType(engine::CameraRenderType::Overlay);
    object.AddComponent<FixCam>();
    object.AddComponent<Tarsk::FollowCamMain>();
}

}  // namespace

DemoVehicle DemoVan() {
    return Vehicle(
        "Van", {},
        {{"Hood and glass", "dusty van", {EffectsCamera, OpenHoodTask, WipeWindscreenTask}}, VanBodyStage()});
}

}  // namespace app
