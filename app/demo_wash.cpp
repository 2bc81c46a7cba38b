/*
 * Builds washing, buffing and foaming tasks, one function per task, most of them handed out in two
 * ordered lists. The card tasks share one shape: AddToolOverCard makes a tool, its hidden stream
 * and a scratch card, and the builder hands these to the task's fields. Control then runs through
 * authored events: the card's onScratchComplete calls the task, and where onStageCompleted is
 * wired, it leads on to the next task. The spraying task has insects in place of a card.
 */
#include "app/demo_wash.hpp"

#include <string>

#include "engine/physics/box_collider_2d.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/bus_level/bus_side_buff.hpp"
#include "game/tasks/bus_level/foam_cleaning.hpp"
#include "game/tasks/global/bus_dust_removal.hpp"
#include "game/tasks/global/foam_rinsing.hpp"
#include "game/tasks/global/insect_info.hpp"
#include "game/tasks/global/insect_spray.hpp"
#include "game/tasks/global/vaccum_buff.hpp"
#include "game/tasks/level2/car_buff.hpp"
#include "game/tools/z_tool.hpp"

namespace app::demo {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Rest position for the tools here, well clear of the work: the lowest card, the floor at y 0 and
// 1.6 high, reaches down to -0.8.
const Vector3 kToolRest{0, -3.5f, 0};

// The bus's windscreen, where the insects sit: the fifth sits close enough
// to the fourth to be still falling when the fourth ends the task.
const Vector3 kInsects[] = {
    {-1.6f, 1.8f, 0}, {-0.6f, 2.1f, 0}, {0.4f, 1.7f, 0}, {1.3f, 2.0f, 0}, {2.0f, 1.6f, 0}};

void Collider(GameObject& object, float size, bool trigger) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize({size, size});
    box.SetTrigger(trigger);
}

// Its end waits a second on the stage, while the bottle leaves.
void SprayInsectsTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<InsectSpray>(root, stage, "Spray the insects off");
    GameObject& object = task.gameObject();
    GameObject& bottle = Picture(object, "insect spray", kToolRest, 0.5f, 0.8f);
    // Taken from InsectInfo rather than typed again, so a renamed tag stays in step on both sides.
    bottle.SetTag(InsectInfo::kSprayTag);
    Collider(bottle, 0.5f, true);
    task.sprayBottle = &bottle;
    task.sprayParticles = &Hidden(bottle, "mist");
    for (std::size_t i = 0; i < std::size(kInsects); ++i) {
        GameObject& insect = Picture(object, "insect " + std::to_string(i + 1), kInsects[i], 0.3f, 0.3f);
        // With both boxes unrotated, the 0.5 bottle overlaps a 0.3 insect while their centres are
        // less than 0.4 apart on each axis. It can therefore touch two insects at once if they are
        // less than 0.8 apart on both axes: the fourth and fifth are (0.7 and 0.4), the third and
        // fourth are not (0.9 in x). Resizing either box changes this.
        Collider(insect, 0.3f, false);
        insect.AddComponent<InsectInfo>().OnInsectRemoved.AddAuthored(Ref<InsectSpray>(task),
                                                                      &InsectSpray::checkForCompletion);
    }
    task.onStageCompleted.AddAuthored(Ref<CarStage>(stage), &CarStage::LoadTaskWithDelay, 1.0f);
}

// What a card task of this file holds: a tool resting below the vehicle with
// its stream hidden under it, and one card worked under the tool's tip, whose
// progress the bar shows.
struct ToolOverCard {
    GameObject& tool;
    GameObject& stream;
    ScratchController& card;
};

struct CardLayout {
    const char* name;
    Vector3 at;
    float width;
    float height;
    // A braced layout that leaves the mode out gets Erase; only the foaming passes Restore, since
    // there the card is painted on rather than worn away.
    engine::ScratchMode mode = engine::ScratchMode::Erase;
};

ToolOverCard AddToolOverCard(zTask& task, const std::string& tool, float toolSize, const std::string& stream,
                             const CardLayout& card) {
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& toolObject = Picture(object, tool, kToolRest, toolSize, toolSize);
    GameObject& streamObject = Hidden(toolObject, stream);
    // The tool is made before the card because the card takes its address.
    ScratchController& controller =
        Card(object, card.name, card.at, card.width, card.height, card.mode, &toolObject);
    // The bar reads the cards in this list, so isProgression above and this entry belong together.
    task._scratchCardManagers.push_back(controller._scratchCardManager);
    return {toolObject, streamObject, controller};
}

// Asks the stage for the next task itself.
void RinseFoamTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<FoamRinsing>(root, stage, "Rinse the foam");
    const ToolOverCard parts =
        AddToolOverCard(task, "water gun", 0.5f, "water", {"foam", {0, 0.5f, 0}, 3.0f, 1.4f});
    // This task's field takes the zTool component, where the other card tasks here take the plain
    // object, so the component is added on the way.
    task.waterGun = &parts.tool.AddComponent<zTool>();
    task.waterParticles = &parts.stream;
    parts.card.onScratchComplete.AddAuthored(Ref<FoamRinsing>(task), &FoamRinsing::CompleteTask);
}

void BlowDustTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<BusDustRemoval>(root, stage, "Blow the dust off");
    const ToolOverCard parts =
        AddToolOverCard(task, "blower", 0.6f, "air", {"dust", {0, 0.5f, 0}, 3.0f, 1.4f});
    task.blower = &parts.tool;
    task.blowerParticles = &parts.stream;
    task.blowerAudioSource = &Sound(task.gameObject(), "blower", 0.6f);
    task.dustScratchController = &parts.card;
    parts.card.onScratchComplete.AddAuthored(Ref<BusDustRemoval>(task), &BusDustRemoval::CheckCompletion);
    // The card's event ends at CheckCompletion; this separate link carries the task's own
    // onStageCompleted to OnTaskComplete, with 0 as the fixed argument.
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

void VacuumFloorTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<VaccumBuff>(root, stage, "Vacuum the floor");
    const ToolOverCard parts =
        AddToolOverCard(task, "vacuum hose", 0.5f, "suction", {"floor", {0, 0, 0}, 2.4f, 1.6f});
    task.waterGun = &parts.tool;
    task.waterParticles = &parts.stream;
    task.zValue = 10.0f;
    parts.card.onScratchComplete.AddAuthored(Ref<VaccumBuff>(task), &VaccumBuff::Complete);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// Buffing the last part ends the task and moves the stage on.
void BuffSidesTask(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::BusLevel::BusSideBuff;
    auto& task = AddTask<BusSideBuff>(root, stage, "Buff the sides");
    const ToolOverCard parts =
        AddToolOverCard(task, "buffing machine", 0.7f, "shine", {"dull side", {0, 0.5f, 0}, 4.0f, 1.2f});
    task.buffMachine = &parts.tool;
    task.buffParticles = &parts.stream;
    // There is one card, so one call with part 0 covers the whole job. onStageCompleted is left
    // unwired because the task moves the stage on itself.
    parts.card.onScratchComplete.AddAuthored(Ref<BusSideBuff>(task), &BusSideBuff::SetMudPart, 0);
}

// A cannon that arms 0.75 s after the task shows, painting the foam on.
void FoamSidesTask(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::BusLevel::FoamCleaning;
    auto& task = AddTask<FoamCleaning>(root, stage, "Foam the sides");
    const ToolOverCard parts =
        AddToolOverCard(task, "foam cannon", 0.6f, "foam",
                        {"foamed side", {0, 0.5f, 0}, 4.0f, 1.2f, engine::ScratchMode::Restore});
    task.foamCannon = &parts.tool;
    task.foamCannonParticle = &parts.stream;
    parts.card.onScratchComplete.AddAuthored(Ref<FoamCleaning>(task), &FoamCleaning::Complete);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

}  // namespace

// A new task fits in this list if it takes the same two parameters, root and stage; its position
// gives its turn.
std::vector<StageBuilder> BusWashTasks() {
    return {SprayInsectsTask, RinseFoamTask, BlowDustTask, VacuumFloorTask};
}

std::vector<StageBuilder> BusSidesTasks() {
    return {BuffSidesTask, FoamSidesTask};
}

// The task ends a second after its card, by a call by name on itself.
void CarBuffTask(GameObject& root, CarStage& stage) {
    using Quillon::Velvane::Level2::CarBuff;
    auto& task = AddTask<CarBuff>(root, stage, "Buff the body");
    const ToolOverCard parts =
        AddToolOverCard(task, "buffing gun", 0.5f, "water", {"dull body", {0, 0.5f, 0}, 3.0f, 1.4f});
    task.waterGun = &parts.tool;
    task.waterParticles = &parts.stream;
    // ChangeTask receives the one-second delay, while OnTaskComplete hangs on the separate
    // onStageCompleted link below, so keep both.
    parts.card.onScratchComplete.AddAuthored(Ref<CarBuff>(task), &CarBuff::ChangeTask, 1.0f);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

}  // namespace app::demo
