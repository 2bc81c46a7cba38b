/*
 * Builds the tasks of the cabin and battery stages. In three of them the player drags a tool whose
 * tip works on targets: the sponge on cards, the grabber on trash and the cloth on smudges. The
 * fourth has the player drag a battery, a physics body, to a socket. Each builder creates its
 * objects first and then wires their events, through a chain or a counter where there are several
 * targets, so that the end of the work calls the task's OnTaskComplete.
 */
#include "app/demo_kit.hpp"

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/image.hpp"
#include "game/core/mini_count.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/drag_object.hpp"
#include "game/tools/new_card.hpp"
#include "game/tools/new_drag_drop.hpp"
#include "game/tools/new_tool_draw.hpp"
#include "game/tools/new_tool_fade.hpp"
#include "game/tools/new_tool_trigger.hpp"
#include "game/tools/new_trigger.hpp"
#include "game/tools/new_trigger_fade.hpp"
#include "game/tools/spray_on_drag.hpp"
#include "game/tools/straw.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/trigger_lock.hpp"

namespace app::demo {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// An orthographic size of 5 shows y from -5 to 5, so a resting tool stays on the screen, 1.5 above
// its lower edge.
const Vector3 kToolRest{0, -3.5f, 0};

// A tool resting below the vehicle, taken by its own collider.
GameObject& DraggedTool(GameObject& parent, const std::string& name, float size) {
    // Picture and collider share one size, so the tool can be grabbed wherever it is seen.
    GameObject& tool = Picture(parent, name, kToolRest, size, size);
    tool.AddComponent<engine::BoxCollider2D>().SetSize({size, size});
    tool.AddComponent<NewDragDrop>();
    return tool;
}

// The tool's working point, `above` its centre.
GameObject& Tip(GameObject& tool, float above) {
    // The tip is a child with a local position, so it follows the tool through every drag. For the
    // 0.6 sponge, 0.3 puts it on the top edge; the grabber and the cloth use 0, their centre.
    GameObject& tip = tool.CreateChild(tool.name() + " tip");
    tip.transform().SetLocalPosition({0, above, 0});
    return tip;
}

// A dash card worked by the sponge only: its own pointer input is off.
NewCard& DashCard(GameObject& parent, const std::string& name, Vector3 at, NewToolDraw& sponge, bool active) {
    GameObject& object = Picture(parent, name, at, 1.6f, 1.0f);
    auto& mask = object.AddComponent<engine::ScratchMask>();
    mask.SetBrushRadius(kBrushPixels);
    mask.SetInputEnabled(false);
    auto& card = object.AddComponent<NewCard>();
    // Both cards refer to the same sponge component, so `active` is what tells them apart at the
    // start.
    card.tool = &sponge;
    card.isActive = active;
    card.audioScratch = engine::AudioClip::Create("squeak", 0.2f);
    return card;
}

void ScrubDashTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<zTask>(root, stage, "Scrub the dash");
    GameObject& object = task.gameObject();
    GameObject& sponge = DraggedTool(object, "sponge", 0.6f);
    auto& draw = sponge.AddComponent<NewToolDraw>();
    draw.pos = &Tip(sponge, 0.3f);
    auto& spray = sponge.AddComponent<SprayOnDrag>();
    // DraggedTool has already added the NewDragDrop, so it can be fetched here.
    spray.dragDrag = sponge.GetComponent<NewDragDrop>();
    spray.spray = &Hidden(sponge, "suds");
    spray.audioSpray = engine::AudioClip::Create("scrub", 0.6f);
    NewCard& left = DashCard(object, "dash card 1", {-1.0f, 1.0f, 0}, draw, true);
    NewCard& right = DashCard(object, "dash card 2", {1.0f, 1.0f, 0}, draw, false);
    // The cards form a chain: only the left one starts active, completing it activates the right
    // one, and completing that ends the task. A further card would have to be linked in between.
    left.OnComplete.AddAuthored(Ref<NewCard>(right), &NewCard::SetActiveCard, true);
    right.OnComplete.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

void PickUpTrashTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<zTask>(root, stage, "Pick up the trash");
    GameObject& object = task.gameObject();
    GameObject& grabber = DraggedTool(object, "grabber", 0.6f);
    auto& claw = grabber.AddComponent<NewToolTrigger>();
    claw.pos = &Tip(grabber, 0.0f);
    GameObject& bag = Picture(object, "trash bag", {2.0f, -2.0f, 0}, 0.8f, 1.0f);
    auto& drain = bag.AddComponent<straw>();
    drain.count = 4;  // as many as there are pieces: one Done
    drain.head = &bag.CreateChild("bag mouth");
    // Positions here are in world coordinates. The bag spans y -2.5 to -1.5, so its mouth lies 0.1
    // above the top edge and its bottom point, at -2.2, inside the picture.
    drain.head->transform().SetPosition({2.0f, -1.4f, 0});
    drain.end = &bag.CreateChild("bag bottom");
    drain.end->transform().SetPosition({2.0f, -2.2f, 0});
    drain.Done.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    const Vector3 spots[] = {{-1.6f, 1.2f, 0}, {-0.6f, 0.8f, 0}, {0.5f, 1.3f, 0}, {1.4f, 0.9f, 0}};
    // The loop bound, the spots and the bag's count must change together, or the number of pieces
    // no longer matches the count that ends the task.
    for (int i = 0; i < 4; ++i) {
        GameObject& piece = Picture(object, "trash " + std::to_string(i + 1), spots[i], 0.4f, 0.4f);
        auto& target = piece.AddComponent<NewTrigger>();
        target.straw = &drain;
        target.OnTrigger.AddAuthored(Ref<NewTrigger>(target), &NewTrigger::ShowDrop, 1.0f);
        // Each piece has to be in the grabber's list as well as pointing to the bag.
        claw.listTrigger.push_back(&target);
    }
}

// Taken by its strap, a collider that answers nothing itself, so that
// grabbing the battery is no tap on it; a tap on the battery fastens it.
void FitBatteryTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<zTask>(root, stage, "Fit the battery");
    GameObject& object = task.gameObject();
    // At z 0.5 the socket lies behind the battery, which is at z 0.
    GameObject& socket = Picture(object, "battery socket", {1.5f, -1.5f, 0.5f}, 1.2f, 0.8f);
    auto& hole = socket.AddComponent<engine::BoxCollider2D>();
    hole.SetSize({1.2f, 0.8f});
    // As a trigger the socket reports the overlap without pushing the battery out.
    hole.SetTrigger(true);
    socket.AddComponent<TriggerLock>();
    GameObject& battery = Picture(object, "battery", {-1.5f, -1.5f, 0}, 1.0f, 0.6f);
    battery.SetTag("LockRig");
    battery.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 0.6f});
    // Without gravity the battery stays where it is let go.
    battery.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    // The starting alpha comes from the lock's own constant, so the two cannot drift apart.
    battery.AddComponent<engine::Image>().SetColor({1, 1, 1, TriggerLock::kFreeAlpha});
    battery.AddComponent<DragObject>();
    GameObject& strap = battery.CreateChild("battery strap");
    // The strap's collider spans 0.3 to 0.5 above the battery's centre and the battery's ends at
    // 0.3, so they meet without overlapping; the small negative z brings the strap in front.
    strap.transform().SetLocalPosition({0, 0.4f, -0.1f});
    strap.AddComponent<engine::BoxCollider2D>().SetSize({0.6f, 0.2f});
    battery.AddComponent<TapOnCollider>().onTap.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

void PolishChromeTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<zTask>(root, stage, "Polish the chrome");
    GameObject& object = task.gameObject();
    GameObject& cloth = DraggedTool(object, "cloth", 0.6f);
    auto& wipe = cloth.AddComponent<NewToolFade>();
    wipe.pos = &Tip(cloth, 0.0f);
    auto& polished = object.AddComponent<MiniCount>();
    // One count for each smudge: the fades take it to 1, 2 and 3, and the third ends the task in
    // whatever order they are wiped. It must equal the number of spots.
    polished.count = 3;
    polished.OnDone.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
    const Vector3 spots[] = {{-1.5f, 0.6f, 0}, {0, 1.0f, 0}, {1.5f, 0.6f, 0}};
    for (int i = 0; i < 3; ++i) {
        GameObject& spot = Picture(object, "chrome smudge " + std::to_string(i + 1), spots[i], 0.5f, 0.5f);
        auto& smudge = spot.AddComponent<NewTriggerFade>();
        smudge.distance = 0.2f;
        smudge.time = 0.8f;
        smudge.OnFadeDone.AddAuthored(Ref<MiniCount>(polished), &MiniCount::AddCount);
        wipe.listTrigger.push_back(&smudge);
    }
}

}  // namespace

// The builders are returned uncalled; nothing is created until each is run with a root and a
// stage.
std::vector<StageBuilder> CabinTasks() {
    return {ScrubDashTask, PickUpTrashTask};
}

std::vector<StageBuilder> BatteryTasks() {
    return {FitBatteryTask, PolishChromeTask};
}

}  // namespace app::demo
