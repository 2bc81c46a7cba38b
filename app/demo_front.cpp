/*
 * Builds the tasks of the pickup's and the bus's front stages. Each builder adds one task to the
 * stage, creates its pictures, sounds and camera views under the task's object, then wires taps
 * and views to the task's methods through authored hooks. Play therefore runs by events: a tap
 * calls the task or swaps a part, and where a task has views, they can start the next step or
 * finish the task. Fields and lists are filled before the hooks that read them are wired, and the
 * order of list entries matters. The two functions at the end only hand out the builders.
 */
#include "app/demo_front.hpp"

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/hook.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/camera_view.hpp"
#include "game/tasks/bus_level/bumper_removal.hpp"
#include "game/tasks/bus_level/glass_removal.hpp"
#include "game/tasks/bus_level/sticker_scrapper.hpp"
#include "game/tasks/level2/bumper_removal.hpp"
#include "game/tools/change_bumper.hpp"
#include "game/tools/cloud_fly.hpp"
#include "game/tools/fade_in_out.hpp"
#include "game/tools/hammer.hpp"
#include "game/tools/hand_movement.hpp"
#include "game/tools/tap_on_collider.hpp"

namespace app::demo {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Callers give only a name; the second argument is shared by all the clips made here.
engine::AudioClip Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 0.5f);
}

// For parts that a later step reveals, such as the new bumper or the rings around the stickers.
// The object exists from the start, so task fields and hooks can refer to it while it is still
// switched off.
GameObject& HiddenPicture(GameObject& parent, const std::string& name, Vector3 at, float width,
                          float height) {
    GameObject& object = Picture(parent, name, at, width, height);
    object.SetActive(false);
    return object;
}

// A camera view of a task: the cameras go to `at` with size `size`.
CameraView& View(zTask& task, const std::string& name, Vector3 at, float size) {
    // The view is appended to the task's list, so the order of the calls is the order of the views
    // and a builder must create them in the sequence of play. Callers pass z -10, which keeps the
    // camera in front of pictures drawn at z 0.
    GameObject& object = task.gameObject().CreateChild(name);
    object.transform().SetPosition(at);
    CameraView& view = object.AddComponent<CameraView>();
    view.cameraMobilePosition = at;
    view.cameraMobileSize = size;
    task._cameraViews.push_back(&view);
    return view;
}

// Where the player taps: its own collider, and a tap that starts switched
// off when `on` is false.
TapOnCollider& Spot(GameObject& object, float width, float height, bool on) {
    // Only the tap is switched by `on`; the collider stays enabled either way. Turning a spot on
    // later therefore takes one SetEnabled on the TapOnCollider, as FitSpot does.
    object.AddComponent<engine::BoxCollider2D>().SetSize({width, height});
    TapOnCollider& tap = object.AddComponent<TapOnCollider>();
    tap.SetEnabled(on);
    return tap;
}

// The hint hand the player taps for each hammer step, bobbing on its picture.
GameObject& HintHand(GameObject& parent) {
    // The bobbing sits on the child picture, so the hand object, which callers give the collider
    // and pass to the task, is not moved by it.
    GameObject& hand = parent.CreateChild("hint hand");
    GameObject& picture = Picture(hand, "hand", {0, 0, 0}, 0.8f, 0.8f);
    HandMovement& bob = picture.AddComponent<HandMovement>();
    bob.isLoop = true;
    bob.endPos = {0, 0.15f, 0};
    bob.duration = 0.4f;
    // Yoyo plays the movement back the way it came, so the picture does not jump to its start at
    // each loop.
    bob._loopType = engine::LoopType::Yoyo;
    return hand;
}

GameObject& HammerProp(GameObject& parent) {
    GameObject& hammer = parent.CreateChild("hammer");
    hammer.transform().SetPosition({2.0f, -3.0f, 0});
    // The head is placed in world coordinates, 0.4 above the hammer's own position, and as a child
    // it travels with the hammer.
    hammer.AddComponent<Hammer>().rotatingPlier =
        &Picture(hammer, "hammer head", {2.0f, -2.6f, 0}, 0.6f, 0.4f);
    return hammer;
}

engine::ParticleSystem& Sparks(GameObject& parent, const std::string& name) {
    engine::ParticleSystem& sparks = parent.CreateChild(name).AddComponent<engine::ParticleSystem>();
    // Without this the sparks would burst as soon as the stage is switched on, before any blow.
    sparks.SetPlayOnEnable(false);
    return sparks;
}

// --- The pickup -------------------------------------------------------------------

void HammerTheBonnet(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::Level2::BumperRemoval;
    // This is the Level2 class; FitTheFront uses a BusLevel class of the same name, so each
    // function has its own using declaration.
    auto& task = AddTask<BumperRemoval>(root, stage, "Hammer out the bonnet");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    const Ref<BumperRemoval> self(task);

    Picture(object, "cloud", {-2.0f, 4.2f, 0}, 1.2f, 0.5f).AddComponent<CloudFly>().distanceX = 2.5f;
    GameObject& nose = Picture(object, "pickup nose", {0, 0.2f, 0}, 3.0f, 1.2f);
    // The shake is given as a function of its object and captures nothing, so it does not depend
    // on this builder's locals, which are gone by the time it plays.
    task.carTween = &nose.AddComponent<engine::TweenAnimation>(
        [](GameObject& o) { return engine::Tweens::ShakePosition(o.transform(), 0.3, 0.05f); }, false);
    task.dentedBonet = &Picture(object, "dented bonnet", {-1.9f, 1.1f, 0}, 1.6f, 1.0f);
    // The points are empty objects lying on the dented bonnet: that picture is 1.6 wide about x
    // -1.9, so it spans -2.7 to -1.1, and the points stand at -2.4, -1.9 and -1.4. The list keeps
    // this order.
    for (const Vector3 dent : {Vector3{-2.4f, 1.0f, 0}, Vector3{-1.9f, 1.4f, 0}, Vector3{-1.4f, 1.0f, 0}}) {
        GameObject& point = object.CreateChild("dent");
        point.transform().SetPosition(dent);
        task.hammerMoveTransforms.push_back(&point);
    }
    GameObject& hand = HintHand(object);
    // The hand is the input as well as the hint: its tap is the only hook here that calls
    // MoveHammer, so the hammering cannot be started without it.
    Spot(hand, 0.8f, 0.8f, true).onTap.AddAuthored(self, &BumperRemoval::MoveHammer);
    task.handHolding = &hand;
    task.hammerObj = &HammerProp(object);
    task.bonetHitPart = &Sparks(object, "bonnet sparks");

    GameObject& oldBumper = Picture(object, "old bumper", {0, -1.2f, 0}, 2.6f, 0.5f);
    oldBumper.AddComponent<FadeInOut>().audioClip = Clip("bumper off");
    task.bumperOld = &oldBumper;
    // The new bumper has the old one's position and size, so the swap happens in place.
    GameObject& newBumper = HiddenPicture(object, "new bumper", {0, -1.2f, 0}, 2.6f, 0.5f);
    ChangeBumper& variants = newBumper.AddComponent<ChangeBumper>();
    variants.itemSprites = {engine::Sprite::Create("chrome bumper", {0, 0, 64, 16}),
                            engine::Sprite::Create("black bumper", {0, 0, 64, 16})};
    task.bumperNew = &newBumper;
    task.grillNew = &HiddenPicture(object, "new grill", {0, -0.6f, 0}, 1.8f, 0.5f);
    task.headlightNew = &HiddenPicture(object, "new headlight", {1.6f, -0.4f, 0}, 0.5f, 0.3f);
    task.windScreen = &Picture(object, "cracked windscreen", {0, 2.3f, 0}, 2.2f, 0.8f);
    // The windscreen is replaced by a sprite, not by a second object. Its 220 by 80 pixels over
    // 100 give 2.2 by 0.8, the size of the cracked windscreen picture.
    task.newWindScreen = engine::Sprite::Create("new windscreen", {0, 0, 220, 80}, 100);
    // The tapes zigzag over the windscreen: i = 0, 1, 2 gives (-0.8, 2.0), (0, 2.3) and (0.8,
    // 2.0).
    for (int i = 0; i < 3; ++i)
        task.tapesTransforms.push_back(&Picture(object, "tape " + std::to_string(i + 1),
                                                {-0.8f + 0.8f * i, 2.0f + 0.3f * (i % 2), 0}, 0.6f, 0.2f));
    task.tapesOut = Clip("tapes off");
    task.bumperPlace = Clip("bumper on");
    task.grilPlace = Clip("grill on");
    task.windScreenClip = Clip("windscreen in");

    // The hammering ends in the first view; each view's wiring takes the
    // next swap, and the last, at the default pose, asks for the next task.
    View(task, "bumper view", {0, -1.0f, -10}, 4.0f)
        .onViewSet.AddAuthored(self, &BumperRemoval::AdjustBumper);
    View(task, "grill view", {0, -0.5f, -10}, 4.0f).onViewSet.AddAuthored(self, &BumperRemoval::AdjustGrill);
    CameraView& windscreen = View(task, "windscreen view", {0, 2.0f, -10}, 3.5f);
    // The operation is started by its name, so the compiler will not notice if it is renamed. The
    // Ref is checked first because get() can return null.
    windscreen.onViewSet.AddAuthored([self] {
        if (BumperRemoval* t = self.get()) t->CallOperation("ReplaceWindScreen");
    });
    windscreen.onViewSet.AddAuthored(self, &BumperRemoval::FadeOutTapes);
    // This view moves on by its own hook, while the bumper and grill views wire only their Adjust
    // call. The cast fixes the member pointer to the form without arguments, which could not be
    // deduced from an overloaded name.
    windscreen.onViewSet.AddAuthored(Ref<zTask>(task),
                                     static_cast<void (zTask::*)()>(&zTask::NextCameraView));
    View(task, "front view", {0, 0, -10}, 5.0f)
        .onViewSet.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// --- The bus ----------------------------------------------------------------------

// A part fitted on a tap, switched on by its view; the tap then switches
// itself off.
TapOnCollider& FitSpot(GameObject& parent, const std::string& name, Vector3 at, CameraView& view) {
    GameObject& spot = parent.CreateChild(name);
    spot.transform().SetPosition(at);
    // The tap starts off so that a part cannot be fitted before the camera has reached its view.
    TapOnCollider& tap = Spot(spot, 2.6f, 0.4f, false);
    view.onViewSet.AddAuthored(Ref<TapOnCollider>(tap), &engine::Component::SetEnabled, true);
    // Switching itself off keeps a second tap from fitting the same part again. This hook is added
    // before those of the caller.
    tap.onTap.AddAuthored(Ref<TapOnCollider>(tap), &engine::Component::SetEnabled, false);
    return tap;
}

// `out` may be null when no old part has to leave, as with the lights; `in` must be a real object.
void SwapOnTap(TapOnCollider& tap, GameObject* out, GameObject* in) {
    if (out) tap.onTap.AddAuthored(Ref<GameObject>(out), &GameObject::SetActive, false);
    tap.onTap.AddAuthored(Ref<GameObject>(in), &GameObject::SetActive, true);
}

// Three views each switch on the spot of one part; its tap swaps the part and calls the task, and
// the fourth view only completes the task. No hook here asks for the next view, so moving on is
// left to the task's own methods.
void FitTheFront(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::BusLevel::BumperRemoval;
    auto& task = AddTask<BumperRemoval>(root, stage, "Fit the new front");
    GameObject& object = task.gameObject();
    const Ref<BumperRemoval> self(task);
    task.oldGrill = &Picture(object, "old grill", {0, -0.5f, 0}, 2.0f, 0.5f);
    task.bumperOld = &Picture(object, "old bumper", {0, -1.3f, 0}, 3.0f, 0.4f);
    task.bumperNew = &HiddenPicture(object, "new bumper", {0, -1.3f, 0}, 3.0f, 0.4f);
    task.grillNew = &HiddenPicture(object, "new grill", {0, -0.5f, 0}, 2.0f, 0.5f);
    task.headlightNew = &HiddenPicture(object, "new headlights", {0, 0.3f, 0}, 3.0f, 0.3f);
    task.breakingBonetSfx = &object.CreateChild("fitting sounds").AddComponent<engine::AudioSource>();
    task.bumperPlace = Clip("bumper on");
    task.grilPlace = Clip("grill on");
    // No windscreen is fitted in this task; the field carries the sound for the lights.
    task.windScreenClip = Clip("lights in");
    task.tapesOut = Clip("tapes off");

    CameraView& front = View(task, "front view", {0, 0, -10}, 5.0f);
    CameraView& grill = View(task, "grill view", {0, -0.5f, -10}, 4.0f);
    CameraView& lights = View(task, "lights view", {0, 0.3f, -10}, 4.0f);
    View(task, "done view", {0, 0, -10}, 5.0f)
        .onViewSet.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);

    TapOnCollider& bumper = FitSpot(object, "bumper spot", {0, -1.3f, 0}, front);
    // The parts are read back from the task's fields, so those must be assigned before this
    // wiring.
    SwapOnTap(bumper, task.bumperOld.get(), task.bumperNew.get());
    bumper.onTap.AddAuthored(self, &BumperRemoval::AdjustBumper, true);
    TapOnCollider& grillSpot = FitSpot(object, "grill spot", {0, -0.5f, 0}, grill);
    SwapOnTap(grillSpot, task.oldGrill.get(), task.grillNew.get());
    // AdjustBumper serves two parts: the bumper's tap passes true, the grill's false.
    grillSpot.onTap.AddAuthored(self, &BumperRemoval::AdjustBumper, false);
    TapOnCollider& lightsSpot = FitSpot(object, "lights spot", {0, 0.3f, 0}, lights);
    SwapOnTap(lightsSpot, nullptr, task.headlightNew.get());
    lightsSpot.onTap.AddAuthored(self, &BumperRemoval::PlaceLights);
}

void KnockOutTheGlass(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::BusLevel::GlassRemoval;
    auto& task = AddTask<GlassRemoval>(root, stage, "Knock out the broken glass");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    task.vipers = &Picture(object, "wipers", {0, 1.4f, 0}, 2.0f, 0.2f);
    // Each pane adds one hammer point and one picture at the same place, so equal indices in the
    // two lists belong together. At 1.4 wide, the panes span -1.5 to -0.1 and 0.1 to 1.5.
    for (const Vector3 pane : {Vector3{-0.8f, 2.0f, 0}, Vector3{0.8f, 2.0f, 0}}) {
        GameObject& point = object.CreateChild("pane");
        point.transform().SetPosition(pane);
        task.hammerMoveTransforms.push_back(&point);
        task.brokenGlass.push_back(&Picture(object, "broken pane", pane, 1.4f, 1.0f));
    }
    GameObject& hand = HintHand(object);
    Spot(hand, 0.8f, 0.8f, true).onTap.AddAuthored(Ref<GlassRemoval>(task), &GlassRemoval::MoveHammer);
    task.handHolding = &hand;
    task.hammerObj = &HammerProp(object);
    task.bonetHitPart = &Sparks(object, "glass shards");
    task.breaking = Clip("glass breaking");
    View(task, "glass view", {0, 1.5f, -10}, 3.5f);
    View(task, "front view", {0, 0, -10}, 5.0f);
    // Completion hangs on onStageCompleted here, not on the last view as in the bonnet and front
    // tasks; these two views carry no hooks.
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

void ScrapeTheStickers(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::BusLevel::StickerScrapper;
    auto& task = AddTask<StickerScrapper>(root, stage, "Scrape the stickers");
    GameObject& object = task.gameObject();
    const Ref<StickerScrapper> self(task);
    // The states run to one more than the stickers: three stickers need Scrap1 to Scrap4, so a
    // fourth sticker would need a fifth state.
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    // A scrape a sticker, and the close after the last.
    for (int k = 1; k <= 4; ++k) animator.AddState({"Scrap" + std::to_string(k), 1.2f});
    task.stickerAnimator = &animator;
    task.stickerSounds = {Clip("scrape"), Clip("long scrape")};
    for (int i = 0; i < 3; ++i) {
        // The centres are -1.2, 0 and 1.2; with 0.9 wide colliders that leaves gaps of 0.3, so a
        // tap meets one sticker only.
        const Vector3 at{-1.2f + 1.2f * i, -1.6f, 0};
        GameObject& sticker = Picture(object, "sticker " + std::to_string(i + 1), at, 0.9f, 0.7f);
        // The tap starts off and no hook here turns it on; that is left to the StickerScrapper.
        TapOnCollider& tap = Spot(sticker, 0.9f, 0.7f, false);
        tap.onTap.AddAuthored(self, &StickerScrapper::DisplayHints, false);
        tap.onTap.AddAuthored(self, &StickerScrapper::RemoveSticker);
        // Each sticker can be tapped off once only.
        tap.onTap.AddAuthored(Ref<TapOnCollider>(tap), &engine::Component::SetEnabled, false);
        task.stickersTransforms.push_back(&sticker);
        // The ring has the same index as its sticker and reaches 0.1 beyond it on each side.
        task.stickersCirclers.push_back(
            &HiddenPicture(object, "ring " + std::to_string(i + 1), at, 1.1f, 0.9f));
    }
}

}  // namespace

std::vector<StageBuilder> PickupFrontTasks() {
    return {HammerTheBonnet};
}

// Each entry is a plain function taking the root and the stage; a new task needs one such
// function, listed at its place in the sequence.
std::vector<StageBuilder> BusFrontTasks() {
    return {FitTheFront, KnockOutTheGlass, ScrapeTheStickers};
}

}  // namespace app::demo
