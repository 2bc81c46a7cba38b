/*
 * Builds the trash, moss, mud and send-off tasks for the pickup and the bus. Each public builder
 * adds one task, fills it with pictures and hidden parts, and wires its events; templates cover
 * the two moss washes and the two send-offs, whose task classes differ. In play, taps or
 * worked-off scratch cards call into the task, and authored links carry it on from there. The
 * trash task ends by way of the tree, and the yard's mud task works through two patches in turn.
 */
#include "app/demo_yard.hpp"

#include <string>
#include <vector>

#include "app/demo_builders.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/level/camera_view.hpp"
#include "game/tasks/bus_level/moss_removal.hpp"
#include "game/tasks/bus_level/mud_removal.hpp"
#include "game/tasks/global/rewarded_at_bus_end.hpp"
#include "game/tasks/global/rewarded_at_car_end.hpp"
#include "game/tasks/level2/moss_removal.hpp"
#include "game/tasks/level2/mud_removal.hpp"
#include "game/tasks/level2/trash.hpp"
#include "game/tasks/level2/trash_removal.hpp"
#include "game/tasks/level2/tree_removal.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/z_tool.hpp"

namespace app::demo {
namespace {

namespace Level2 = Quillon::Velvane::Level2;
namespace BusLevel = Quillon::Velvane::BusLevel;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Trash leaves the car downwards, off the screen.
constexpr Vector3 kThrownOff{0, -7, 0};

Level2::Trash& TrashItem(Level2::TrashRemoval& task, const std::string& name, Vector3 at) {
    GameObject& object = Picture(task.gameObject(), name, at, 0.9f, 0.9f);
    object.AddComponent<engine::BoxCollider2D>().SetSize({0.9f, 0.9f});
    auto& trash = object.AddComponent<Level2::Trash>();
    trash.circleMark = &Hidden(object, name + " ring");
    trash.moveDirection = kThrownOff;
    trash.sfx = &Sound(object, "clatter", 0.4f);
    trash.OnTrashCompleted().AddAuthored(Ref<Level2::TrashRemoval>(task),
                                         &Level2::TrashRemoval::CheckCompletion);
    // The list entry and the completion link above go together: the task has to know the item, and
    // the item has to report to the task.
    task._trashes.push_back(&trash);
    return trash;
}

// The water gun below the car, with its jet.
template <class Task>
GameObject& WaterGun(Task& task) {
    GameObject& gun = Picture(task.gameObject(), "water gun", {0, -3.5f, 0}, 0.5f, 0.8f);
    task.waterGun = &gun.AddComponent<zTool>();
    task.waterParticles = &Hidden(gun, "water jet");
    return gun;
}

// One patch of moss worked off under the gun, its progress on the bar; the
// patch's controller completes the wash.
template <class Task>
Task& MossWash(GameObject& root, CarStage& stage, const std::string& name, Vector3 at, float width,
               float height) {
    auto& task = AddTask<Task>(root, stage, name);
    task.isProgression = true;
    GameObject& gun = WaterGun(task);
    ScratchController& moss =
        Card(task.gameObject(), "moss", at, width, height, engine::ScratchMode::Erase, &gun);
    // The same card is handed over twice: its controller to the task itself, its manager to the
    // list that feeds the progress bar.
    task._scratchController = &moss;
    task._scratchCardManagers.push_back(moss._scratchCardManager);
    moss.onScratchComplete.AddAuthored(Ref<Task>(task), &Task::Complete);
    return task;
}

// The camera's own pose, so that moving to it shows nothing but its hooks.
CameraView& DefaultView(zTask& task) {
    GameObject& object = task.gameObject().CreateChild("default view");
    // The pose is written twice, on the transform and in the mobile fields below; change the two
    // together and keep them equal to the camera's own.
    object.transform().SetPosition({0, 0, -10});
    auto& view = object.AddComponent<CameraView>();
    view.cameraMobilePosition = {0, 0, -10};
    view.cameraMobileSize = 5;
    task._cameraViews.push_back(&view);
    return view;
}

// The vehicle itself is tapped to send it off, and goes away with the tap.
template <class Task>
void SendOff(GameObject& root, CarStage& stage, const std::string& vehicle) {
    auto& task = AddTask<Task>(root, stage, "Send off the " + vehicle);
    GameObject& object = task.gameObject();
    // The confetti and sounds hang on the task's object, not on the body, so hiding the body with
    // the tap does not take them along.
    task.confettiParticles = &Hidden(object, "confetti");
    task.carHorn = &Sound(object, "horn", 1.2f);
    task.carStart = &Sound(object, "engine start", 2.0f);
    task.carIdle = &Sound(object, "engine idle", 3.0f);
    GameObject& body = Picture(object, "restored " + vehicle, {0, 0.5f, 0}, 4.0f, 2.0f);
    body.AddComponent<engine::BoxCollider2D>().SetSize({4.0f, 2.0f});
    auto& tap = body.AddComponent<TapOnCollider>();
    tap.onTap.AddAuthored(Ref<Task>(task), &Task::EndTask);
    // Second listener of the same tap. The collider goes with the body, which leaves nothing to
    // tap again.
    tap.onTap.AddAuthored(Ref<GameObject>(body), &GameObject::SetActive, false);
}

}  // namespace

void YardTrashTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<Level2::TrashRemoval>(root, stage, "Clear the trash");
    task.displayPanel = true;
    task.trashPanel = &Hidden(task.gameObject(), "trash panel");
    // With boxes 0.9 wide at x -1.5, 0 and 1.5 there is a gap of 0.6 between neighbours, so a tap
    // lands on one item at most.
    TrashItem(task, "tin can", {-1.5f, -1.5f, 0});
    TrashItem(task, "bottle", {0, -1.5f, 0});
    Level2::Trash& pile = TrashItem(task, "junk pile", {1.5f, -1.5f, 0});
    // The pieces sit at x 1.3, 1.5 and 1.7; each is 0.3 wide, so together they span 1.15 to 1.85,
    // inside the pile's 1.05 to 1.95.
    for (int i = 0; i < 3; ++i)
        pile.trashGroups.push_back(&Picture(pile.gameObject(), "junk " + std::to_string(i + 1),
                                            {1.3f + 0.2f * i, -1.5f, 0}, 0.3f, 0.3f));
    GameObject& treeObject = Picture(task.gameObject(), "old tree", {0, 1.5f, 0}, 1.0f, 2.0f);
    auto& tree = treeObject.AddComponent<Level2::TreeRemoval>();
    tree.pullOutDirection = {0, 1, 0};
    tree.pullOutDistance = 4;
    tree.rotationAngle = 25;
    // Clearing the trash does not end the task yet: onStageCompleted starts the tree's animation,
    // and the tree's onComplete then calls OnTaskComplete. Without the second link nothing here
    // would end the task after the tree.
    task.onStageCompleted.AddAuthored(Ref<Level2::TreeRemoval>(tree), &Level2::TreeRemoval::StartAnimation);
    tree.onComplete.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

void YardMossTask(GameObject& root, CarStage& stage) {
    auto& task = MossWash<Level2::MossRemoval>(root, stage, "Wash off the moss", {0, 0.5f, 0}, 3.0f, 1.6f);
    // This link goes to the task's own Next, where the roof's moss task goes straight to
    // OnTaskComplete, so the two washes are not wired alike.
    task.onStageCompleted.AddAuthored(Ref<Level2::MossRemoval>(task), &Level2::MossRemoval::Next);
}

void YardMudTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<Level2::MudRemoval>(root, stage, "Wash off the mud");
    GameObject& object = task.gameObject();
    GameObject& gun = WaterGun(task);
    task.woodTree = &Hidden(object, "wood tree");
    // The first patch covers x -2.0 to -0.4 and the second 0.4 to 2.0, so they do not overlap.
    // Neither is listed for the progress bar.
    ScratchController& first =
        Card(object, "mud", {-1.2f, 0.5f, 0}, 1.6f, 1.2f, engine::ScratchMode::Erase, &gun);
    first.onScratchComplete.AddAuthored(Ref<Level2::MudRemoval>(task), &Level2::MudRemoval::SetMudPart,
                                        Level2::MudRemoval::kTreePart);
    // A hidden parent keeps the second patch out of play until the view switches it on, so
    // kTreePart can be reported before kLastPart.
    GameObject& rest = Hidden(object, "more mud");
    ScratchController& last =
        Card(rest, "caked mud", {1.2f, 0.5f, 0}, 1.6f, 1.2f, engine::ScratchMode::Erase, &gun);
    last.onScratchComplete.AddAuthored(Ref<Level2::MudRemoval>(task), &Level2::MudRemoval::SetMudPart,
                                       Level2::MudRemoval::kLastPart);
    CameraView& view = DefaultView(task);
    // Moving to the view serves as a cue: its start shows the gun and the second patch together.
    // Without the link to rest, the caked mud would stay hidden and its card could not be
    // finished.
    view.onViewStart.AddAuthored(Ref<GameObject>(gun), &GameObject::SetActive, true);
    view.onViewStart.AddAuthored(Ref<GameObject>(rest), &GameObject::SetActive, true);
}

void RoofMossTask(GameObject& root, CarStage& stage) {
    auto& task =
        MossWash<BusLevel::MossRemoval>(root, stage, "Wash the moss off the roof", {0, 1.0f, 0}, 4.0f, 1.2f);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

void RoofMudTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<BusLevel::MudRemoval>(root, stage, "Wash the mud off the roof");
    task.isProgression = true;
    GameObject& gun = WaterGun(task);
    task.onStageStarted.AddAuthored(Ref<BusLevel::MudRemoval>(task), &BusLevel::MudRemoval::WaterGunToggle,
                                    true);
    ScratchController& mud =
        Card(task.gameObject(), "roof mud", {0, 0.5f, 0}, 3.0f, 1.4f, engine::ScratchMode::Erase, &gun);
    task._scratchCardManagers.push_back(mud._scratchCardManager);
    // The roof has a single card, so finishing it reports kLastPart at once, with no earlier part
    // as in the yard.
    mud.onScratchComplete.AddAuthored(Ref<BusLevel::MudRemoval>(task), &BusLevel::MudRemoval::SetMudPart,
                                      BusLevel::MudRemoval::kLastPart);
}

void PickupSendOffTask(GameObject& root, CarStage& stage) {
    SendOff<RewardedAtCarEnd>(root, stage, "pickup");
}

void BusSendOffTask(GameObject& root, CarStage& stage) {
    SendOff<RewardedAtBusEnd>(root, stage, "bus");
}

}  // namespace app::demo
