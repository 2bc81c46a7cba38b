/*
 * Builds the van's second stage from three tasks: buffing the bonnet, swapping the front parts and
 * repairing the door. The buffing task is completed by its machine's own event. The other two are
 * driven by numbered calls to ChangeAccessory, made by tap spots and, for the door, by the scratch
 * watcher. New parts and later spots start switched off and are handed to the task or tied to a
 * camera view, which brings them in when their turn comes. The numbers, the views and the spots
 * therefore have to agree on one order.
 */
#include "app/demo_van_body.hpp"

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/car_task.hpp"
#include "game/tasks/tarsk/bumper_removal.hpp"
#include "game/tasks/tarsk/door_fixing.hpp"
#include "game/tools/tarsk/buff_machine.hpp"
#include "game/tools/tarsk/camera_view.hpp"
#include "game/tools/tarsk/dash_line.hpp"
#include "game/tools/tarsk/handholding.hpp"
#include "game/tools/tarsk/play_audio_sequece.hpp"
#include "game/tools/tarsk/rotation.hpp"
#include "game/tools/tarsk/scratch_collision.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/shake.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"
#include "game/tools/tarsk/tool_scratch.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace demo;

// Tools start here, below all the parts they work on, so that they touch nothing until they are
// dragged.
const Vector3 kToolRest{0, -3.2f, 0};
// Centres are 1.2 apart and each zone is 1.0 wide, which leaves 0.2 between neighbours, so that
// the zones do not overlap.
const Vector3 kBonnetZones[] = {{-1.2f, -0.4f, 0}, {0, -0.4f, 0}, {1.2f, -0.4f, 0}};
const Vector3 kBumper{0, -1.3f, 0};
const Vector3 kGrill{0, -0.6f, 0};
const Vector3 kHeadlight{1.6f, -0.6f, 0};
const Vector3 kDoor{0, 0.6f, 0};
const Vector3 kSpeaker{0.6f, 0.4f, 0};
const Vector3 kLock{-0.7f, 0.9f, 0};
const Vector3 kGlassBelow{0, 1.2f - 5.3f, 0};  // it rises 5.3 into its frame
constexpr float kZoneSeconds = 0.6f;
constexpr float kBuffDoneDelay = 0.5f;
constexpr float kSwapsDoneDelay = 1.0f;
constexpr float kDoorClean = 0.85f;

// A part that shows only once the task brings it.
GameObject& LaterPart(GameObject& parent, const std::string& name, Vector3 at, float width, float height) {
    // Created active and then switched off, so the caller gets a complete part and only has to
    // activate it.
    GameObject& part = Picture(parent, name, at, width, height);
    part.SetActive(false);
    return part;
}

// The task's one-shot clips, played on its own source.
void SwapSounds(Tarsk::ChangeAccessoryTask& task) {
    // The source is added to the task's own object, so it shares that object's lifetime. Call this
    // once per task, as each call adds another source.
    task.audioSource = &task.gameObject().AddComponent<engine::AudioSource>();
    task.moveClip = engine::AudioClip::Create("whoosh", 0.6f);
}

// A spot that answers one tap with `swap` and goes away; switched on when the
// part may be worked.
template <class Task>
GameObject& TapSpot(GameObject& parent, const std::string& name, Vector3 at, float width, float height,
                    Task& task, int swap, bool on) {
    GameObject& spot = Picture(parent, name, at, width, height);
    spot.AddComponent<engine::BoxCollider2D>().SetSize({width, height});
    auto& tap = spot.AddComponent<Tarsk::TapOnCollider>();
    tap._isClickSound = true;
    // The swap is requested first and the spot hides itself second. Hidden, it takes no more taps,
    // so one swap number is not sent twice. Task must offer ChangeAccessory taking the number.
    tap.onTap.AddAuthored(Ref<Task>(task), &Task::ChangeAccessory, swap);
    tap.onTap.AddAuthored(Ref<GameObject>(spot), &GameObject::SetActive, false);
    // Applied last, when the collider and both listeners are in place, so a spot that starts off
    // is ready as soon as it is activated.
    spot.SetActive(on);
    return spot;
}

// A zone of the bonnet with its spinning guide, buffed for `kZoneSeconds`.
// The zone's body keeps its own guide from touching it.
void BonnetZone(GameObject& parent, Vector3 at, int index) {
    GameObject& object = Picture(parent, "bonnet zone " + std::to_string(index), at, 1.0f, 0.8f);
    auto& area = object.AddComponent<engine::BoxCollider2D>();
    area.SetSize({1.0f, 0.8f});
    // A trigger, so the polisher can pass over the zone and is not pushed back by it.
    area.SetTrigger(true);
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    auto& zone = object.AddComponent<Tarsk::ScratchCollision>();
    zone.maxAmount = kZoneSeconds;
    zone.movePos = {0, 3, 0};
    GameObject& guide = Picture(object, "guide " + std::to_string(index), at, 0.5f, 0.5f);
    auto& ring = guide.AddComponent<engine::BoxCollider2D>();
    ring.SetSize({0.5f, 0.5f});
    ring.SetTrigger(true);
    guide.AddComponent<Tarsk::DashLine>();
    // The zone is given its guide, so the two can be handled as a pair.
    zone.cicle = &guide;
}

void BuffBonnetTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask(root, stage, "Buff the bonnet");
    GameObject& object = task.gameObject();
    // The loop counts from 0 for the positions and passes i + 1, so the names run from "bonnet
    // zone 1" to "bonnet zone 3".
    for (int i = 0; i < 3; ++i) BonnetZone(object, kBonnetZones[i], i + 1);

    GameObject& polisher = Picture(object, "polisher", kToolRest, 0.6f, 0.6f);
    polisher.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.6f});
    auto& machine = polisher.AddComponent<Tarsk::BuffMachine>();
    // Must equal the number of zones built above. With a larger count the machine would wait for a
    // zone that does not exist, and with a smaller one it would finish early.
    machine._maxCount = 3;
    machine._processIcon = engine::Sprite::Create("polish icon", {0, 0, 64, 64});
    machine._vfx = &Hidden(polisher, "polish shine");
    // The hum has its own hidden object, separate from the polisher, so the machine can switch the
    // sound on and off while the tool stays visible.
    GameObject& hum = Hidden(polisher, "polisher hum");
    auto& source = hum.AddComponent<engine::AudioSource>();
    auto& loop = hum.AddComponent<Tarsk::PlayAudioSequece>();
    loop.audioSource = &source;
    loop.audioClips = {engine::AudioClip::Create("polisher hum", 0.5f)};
    machine._audio = &hum;
    machine._onCompleted.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                     kBuffDoneDelay);
    // The shake goes on a separate pad, so that it does not disturb the polisher's own position,
    // which the player drags.
    Picture(polisher, "polisher pad", kToolRest, 0.5f, 0.5f).AddComponent<Tarsk::Shake>();

    auto& hint = object.CreateChild("hint").AddComponent<Tarsk::Handholding>();
    // Placed 0.5 to the right of the polisher's resting place, so it points at the tool without
    // covering it. The finger is its child and moves along with it.
    GameObject& hand = Picture(object, "hint hand", {kToolRest.x + 0.5f, kToolRest.y, 0}, 0.4f, 0.5f);
    Picture(hand, "pointing finger", {kToolRest.x + 0.5f, kToolRest.y + 0.3f, 0}, 0.2f, 0.3f);
    hint.hand = &hand;
}

void SwapFrontTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::BumperRemoval>(root, stage, "Swap the front parts");
    GameObject& object = task.gameObject();
    SwapSounds(task);
    // Each old part shares its place and size with its new one, so the swap leaves no visible
    // jump. The new one stays hidden until the task brings it.
    task.bumperOld = &Picture(object, "rusty bumper", kBumper, 2.6f, 0.5f);
    task.bumperNew = &LaterPart(object, "new bumper", kBumper, 2.6f, 0.5f);
    task.bumperClip = engine::AudioClip::Create("clunk", 0.4f);
    task.oldGrill = &Picture(object, "dented grill", kGrill, 1.2f, 0.4f);
    task.grillNew = &LaterPart(object, "new grill", kGrill, 1.2f, 0.4f);
    task.grillClip = engine::AudioClip::Create("clack", 0.3f);
    task.oldHeadlight = &Picture(object, "cracked headlight", kHeadlight, 0.5f, 0.4f);
    task.headlightNew = &LaterPart(object, "new headlight", kHeadlight, 0.5f, 0.4f);
    task.headlightClip = engine::AudioClip::Create("snap", 0.3f);

    Tarsk::CameraView& bumperView = View(object, "bumper view", kBumper, 3.0f);
    Tarsk::CameraView& grillView = View(object, "grill view", kGrill, 2.5f);
    Tarsk::CameraView& headlightView = View(object, "headlight view", kHeadlight, 2.5f);
    // Listed in the order of the swap numbers sent by the spots below: 0 is the bumper, 1 the
    // grill and 2 the headlight. Reordering one list without the other would show the wrong part.
    task.cameraViews = {&bumperView, &grillView, &headlightView};
    // Only the first view is started from here, as the task holds the other two in cameraViews.
    task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(bumperView), &Tarsk::CameraView::MoveCam);
    // The only spot that starts on, which makes the bumper the first step.
    TapSpot(object, "bumper spot", kBumper, 2.6f, 0.6f, task, 0, true);
    GameObject& grill = TapSpot(object, "grill spot", kGrill, 1.2f, 0.5f, task, 1, false);
    // The spot appears when the camera has finished moving to the grill, so the player cannot tap
    // it early and break the order. The headlight's spot waits for its own view in the same way.
    grillView.OnComplete.AddAuthored(Ref<GameObject>(grill), &GameObject::SetActive, true);
    GameObject& headlight = TapSpot(object, "headlight spot", kHeadlight, 0.6f, 0.5f, task, 2, false);
    headlightView.OnComplete.AddAuthored(Ref<GameObject>(headlight), &GameObject::SetActive, true);
    // The delay of one second leaves the last new part in sight before the task completes.
    task.onCompletedEffect.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                       kSwapsDoneDelay);
}

void FixDoorTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::DoorFixing>(root, stage, "Fix the door");
    GameObject& object = task.gameObject();
    SwapSounds(task);
    task.placeClip = engine::AudioClip::Create("click in", 0.3f);
    Tarsk::CameraView& whole = View(object, "van view", {0, 0, 0}, 5.0f);
    whole.cameraSizeTablet = 5.0f;
    // Two listeners on one start: the camera goes to the whole van and the door's cover begins to
    // open.
    task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(whole), &Tarsk::CameraView::MoveCam);
    task.OnStart.AddAuthored(Ref<Tarsk::DoorFixing>(task), &Tarsk::DoorFixing::OnpenCoverEffect);

    GameObject& inner = Picture(object, "inner door", kDoor, 2.0f, 1.2f);
    auto& mask = inner.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(kBrushPixels);
    mask.SetInputEnabled(false);  // the scraper works it
    auto& watcher = inner.AddComponent<Tarsk::ScratchController>();
    watcher._scratchCardManager = &mask;
    watcher.maxPercent = kDoorClean;
    // At 2.2 by 1.4 the panel is larger than the inner door's 2.0 by 1.2, so it hides it
    // completely until it is opened.
    task.cover = &Picture(object, "door panel", kDoor, 2.2f, 1.4f);

    // An empty holder carries the scraper, so the task can show it through buffGo and the watcher
    // can hide it with one call, whatever hangs below.
    GameObject& scraper = Hidden(object, "scraper");
    GameObject& grip = Picture(scraper, "scraper grip", kToolRest, 0.3f, 0.8f);
    auto& tool = grip.AddComponent<Tarsk::ToolScratch>();
    tool._processIcon = engine::Sprite::Create("scrape icon", {0, 0, 64, 64});
    // The same mask that the watcher measures. If the two differed, scraping would never reach the
    // 0.85 that ends this step.
    tool._scratchCardManager = &mask;
    tool._waterParticles = &Hidden(grip, "flakes");
    // The head lies 0.6 above the grip, at y -2.6, so the scraping happens ahead of the player's
    // finger and stays visible.
    GameObject& head = Picture(grip, "scraper head", {kToolRest.x, kToolRest.y + 0.6f, 0}, 0.4f, 0.4f);
    head.AddComponent<Tarsk::Rotation>()._speed = 0.15f;
    tool._pointScratch = &head;
    task.buffGo = &scraper;
    // A clean door sends number 0, the step that the spots do not send, and then the scraper is
    // put away. Numbers 1 and 2 come from the speaker and lock spots.
    watcher.onScratchComplete.AddAuthored(Ref<Tarsk::DoorFixing>(task), &Tarsk::DoorFixing::ChangeAccessory,
                                          0);
    watcher.onScratchComplete.AddAuthored(Ref<GameObject>(scraper), &GameObject::SetActive, false);

    task.pieces = &LaterPart(object, "door trim", kDoor, 1.8f, 1.0f);
    task.oldSpeaker = &Picture(object, "torn speaker", kSpeaker, 0.5f, 0.5f);
    task.newSpeaker = &LaterPart(object, "new speaker", kSpeaker, 0.5f, 0.5f);
    task.doorLock = &LaterPart(object, "door lock", kLock, 0.25f, 0.25f);
    // Starts at 1.2 - 5.3 = -4.1. A change to the height it rises by has to be matched in
    // kGlassBelow, or the window would stop off its frame.
    task.glass = &LaterPart(object, "window", kGlassBelow, 2.0f, 1.0f);
    // Both spots start off and are handed to the task, which decides when they may be tapped. A
    // lock spot active from the start would let number 2 arrive before number 1.
    task.placingItems = &TapSpot(object, "speaker spot", kSpeaker, 0.6f, 0.6f, task, 1, false);
    task.lockOutline = &TapSpot(object, "lock spot", kLock, 0.4f, 0.4f, task, 2, false);
    // Belongs to the stage, so it is made under the root and not under this task's object.
    stage.doneVfx = &Hidden(root, "sparkles");
}

}  // namespace

// The order of the list is the order of the work, and the door builder also sets the stage's
// finishing effect.
StageOutline VanBodyStage() {
    return {"Body", "dented van", {BuffBonnetTask, SwapFrontTask, FixDoorTask}};
}

}  // namespace app
