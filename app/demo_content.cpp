/*
 * Authors the demo's vehicles as lists of stages, each stage a name, a body picture and a list of
 * task builders. DemoVehicles only assembles these lists; a builder does its work when its stage's
 * prefab is built, adding one task object with its cards, tools and sounds. The parts are tied
 * together by the pointers put in the task's fields and by authored event bindings. In most card
 * tasks a finished card calls a method of the task, and the task's onStageCompleted is bound to
 * OnTaskComplete; a single wiped card is bound to OnTaskComplete directly.
 */
#include "app/demo_content.hpp"

#include <functional>
#include <memory>
#include <utility>

#include "app/demo_builders.hpp"
#include "app/demo_front.hpp"
#include "app/demo_jeep.hpp"
#include "app/demo_kit.hpp"
#include "app/demo_tarp.hpp"
#include "app/demo_van.hpp"
#include "app/demo_wash.hpp"
#include "app/demo_wheels.hpp"
#include "app/demo_yard.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/z_task.hpp"
#include "game/rewards/btn_reward.hpp"
#include "game/rewards/canvas_reward.hpp"
#include "game/rewards/sprites_type.hpp"
#include "game/tasks/global/mats_buff.hpp"
#include "game/tasks/global/mats_clean.hpp"
#include "game/tasks/global/mats_soap.hpp"
#include "game/tasks/global/paint_job_bus.hpp"
#include "game/tasks/global/paint_job_car.hpp"
#include "game/tasks/global/seats_buff.hpp"
#include "game/tasks/global/seats_soap.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/z_tool.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace demo;

// --- Tasks ---------------------------------------------------------------------

// Done on any tap outside the screens.
void TapTask(GameObject& root, CarStage& stage, const std::string& name) {
    auto& task = AddTask<BasicTask>(root, stage, name);
    task.showNoAds = true;
    Picture(task.gameObject(), name + " badge", {0, -1, 0}, 1, 1);
}

// Done on a tap on the part itself.
void TapPartTask(GameObject& root, CarStage& stage, const std::string& name, Vector3 at) {
    auto& task = AddTask<BasicTask>(root, stage, name);
    task.showNoAds = true;
    // Turns off the tap anywhere that finishes a TapTask, which leaves the collider's onTap below
    // as the way to complete this one.
    task.isClickable = false;
    GameObject& object = task.gameObject();
    object.transform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(CardSprite(name, 1.2f, 1.2f));
    // The same 1.2 units as the sprite above, so the area that takes the tap is the picture
    // itself; change both together.
    object.AddComponent<engine::BoxCollider2D>().SetSize({1.2f, 1.2f});
    object.AddComponent<TapOnCollider>().onTap.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// One card wiped off with the finger, its progress on the bar.
void WipeTask(GameObject& root, CarStage& stage, const std::string& name) {
    auto& task = AddTask<zTask>(root, stage, name);
    task.isProgression = true;
    ScratchController& card = Card(task.gameObject(), name + " card", {0, 0.5f, 0}, 2.4f, 1.2f);
    task._scratchCardManagers.push_back(card._scratchCardManager);
    // With one card there is nothing to count, so the finished card ends the task without passing
    // through onStageCompleted.
    card.onScratchComplete.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// Four floor mats sprayed clean with a bottle that follows the finger.
void SprayMatsTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<MatsClean>(root, stage, "Spray the mats");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& bottle = Picture(object, "spray bottle", {0, -3.5f, 0}, 0.5f, 0.8f);
    // This task holds the bottle as its zTool component, while the soap and buff tasks below hold
    // the GameObject.
    task.sprayBottle = &bottle.AddComponent<zTool>();
    task.sprayParticles = &Hidden(bottle, "spray");
    task.sprayAudioSource = &Sound(object, "spray", 0.5f);
    // Cards are 1.4 units wide, so columns at -1.2 and 1.2 leave a gap of 1.0 and rows at 2 and 0
    // a gap of 0.6. The array is sized by kCards: a larger constant would still compile and leave
    // the added mats without a spot of their own.
    const Vector3 spots[MatsClean::kCards] = {{-1.2f, 2, 0}, {1.2f, 2, 0}, {-1.2f, 0, 0}, {1.2f, 0, 0}};
    for (int i = 0; i < MatsClean::kCards; ++i) {
        ScratchController& card = Card(object, "mat " + std::to_string(i + 1), spots[i], 1.4f, 1.4f,
                                       engine::ScratchMode::Erase, &bottle);
        task._scratchCardManagers.push_back(card._scratchCardManager);
        // Bound on each of the cards, so the task hears of every mat separately.
        card.onScratchComplete.AddAuthored(Ref<MatsClean>(task), &MatsClean::OnScratchRemoved);
    }
    // Completion hangs on the task's own event and not on a card, or the first clean mat would end
    // the task with the others still dirty.
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// Two mats soaped with a squeeze bottle.
void SoapMatsTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<MatsSoap>(root, stage, "Soap the mats");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& bottle = Picture(object, "soap bottle", {0, -3.5f, 0}, 0.5f, 0.8f);
    // Nothing here keeps a pointer to this zTool; it works from the bottle object it sits on.
    bottle.AddComponent<zTool>();
    task.sprayBottle = &bottle;
    task.sprayHandle = &bottle.CreateChild("handle");
    task.sprayParticles = &Hidden(bottle, "foam");
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -1.2f : 1.2f;
        ScratchController& card = Card(object, "soap " + std::to_string(i + 1), {x, 1, 0}, 1.4f, 1.4f,
                                       engine::ScratchMode::Erase, &bottle);
        task._scratchCardManagers.push_back(card._scratchCardManager);
        card.onScratchComplete.AddAuthored(Ref<MatsSoap>(task), &MatsSoap::OnSoapCleaned);
        // Filled in the same pass as the cards, so entry i of soapSprites and entry i of
        // _scratchCardManagers belong to the same mat. Keep the two lists in step when adding
        // mats.
        task.soapSprites.push_back(&Hidden(object, "soapy mat " + std::to_string(i + 1)));
    }
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// Two mats buffed with a bottle that the task moves itself.
void BuffMatsTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<MatsBuff>(root, stage, "Buff the mats");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& bottle = Picture(object, "buffer", {0, -3.5f, 0}, 0.6f, 0.6f);
    // No zTool is added to this bottle, unlike the spray and soap bottles, because the task does
    // the moving.
    task.sprayBottle = &bottle;
    task.sprayParticles = &Hidden(bottle, "shine");
    task.sprayAudioSource = &Sound(object, "buff", 0.8f);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -1.2f : 1.2f;
        ScratchController& card = Card(object, "buff " + std::to_string(i + 1), {x, 1, 0}, 1.4f, 1.4f,
                                       engine::ScratchMode::Erase, &bottle);
        task._scratchCardManagers.push_back(card._scratchCardManager);
        card.onScratchComplete.AddAuthored(Ref<MatsBuff>(task), &MatsBuff::OnBuffCleaned);
        // As with the soap, sprite i goes with card i, and it starts hidden.
        task.buffSprites.push_back(&Hidden(object, "shiny mat " + std::to_string(i + 1)));
    }
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// The car's new coat, painted back with a cannon that is live from the start.
void PaintCarTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<PaintJobCar>(root, stage, "Paint the car");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& cannon = Picture(object, "paint cannon", {0, -3.5f, 0}, 0.6f, 0.6f);
    task.sprayCannon = &cannon;
    task.sprayParticles = &Hidden(cannon, "paint");
    // Restore mode, where the cleaning tasks use Erase: strokes bring the coat in instead of
    // wiping a layer off. The cannon is passed as the tool, so the coat is worked under its tip
    // and not under the finger.
    ScratchController& card =
        Card(object, "new coat", {0, 0.5f, 0}, 3.0f, 1.6f, engine::ScratchMode::Restore, &cannon);
    // The same mask goes into the task's single field and into the list that zTask has; replace
    // both together if the card changes.
    task._scratchCardManager = card._scratchCardManager;
    task._scratchCardManagers.push_back(card._scratchCardManager);
    card.onScratchComplete.AddAuthored(Ref<PaintJobCar>(task), &PaintJobCar::Complete);
    // The bound argument is handed to SetActive, so the start of the task calls SetActive(true).
    task.onStageStarted.AddAuthored(Ref<PaintJobCar>(task), &PaintJobCar::SetActive, true);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// A seat soaped, then buffed, each with a bottle that follows a press.
void SoapSeatTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<SeatsSoap>(root, stage, "Soap the seat");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& bottle = Picture(object, "seat soap", {0, -3.5f, 0}, 0.5f, 0.8f);
    task.sprayBottle = &bottle;
    task.sprayParticles = &Hidden(bottle, "foam");
    task.sprayAudioSource = &Sound(object, "squirt", 0.4f);
    task.soapSprites.push_back(&Hidden(object, "soap suds"));
    ScratchController& card =
        Card(object, "seat", {0, 0.5f, 0}, 2.0f, 2.0f, engine::ScratchMode::Erase, &bottle);
    task._scratchCardManagers.push_back(card._scratchCardManager);
    // Even with a single card, the task's Complete stands between the card and OnTaskComplete,
    // unlike in WipeTask.
    card.onScratchComplete.AddAuthored(Ref<SeatsSoap>(task), &SeatsSoap::Complete);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// Wired like SoapSeatTask, but around SeatsBuff and without a sound source. The two are separate
// tasks, so their order in the stage's list is what puts soaping before buffing.
void BuffSeatTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<SeatsBuff>(root, stage, "Buff the seat");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    GameObject& bottle = Picture(object, "seat buffer", {0, -3.5f, 0}, 0.6f, 0.6f);
    task.sprayBottle = &bottle;
    task.sprayParticles = &Hidden(bottle, "shine");
    // The field is called soapSprites here too, though what it holds is the polish.
    task.soapSprites.push_back(&Hidden(object, "polish"));
    ScratchController& card =
        Card(object, "dull seat", {0, 0.5f, 0}, 2.0f, 2.0f, engine::ScratchMode::Erase, &bottle);
    task._scratchCardManagers.push_back(card._scratchCardManager);
    card.onScratchComplete.AddAuthored(Ref<SeatsBuff>(task), &SeatsBuff::Complete);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// The bus painted with a cannon that arms as the task starts.
void PaintBusTask(GameObject& root, CarStage& stage) {
    auto& task = AddTask<PaintJobBus>(root, stage, "Paint the bus");
    task.isProgression = true;
    GameObject& object = task.gameObject();
    // Starts switched off and, being made by Hidden, has no sprite of its own; the paint car's
    // cannon is a visible picture from the start. Its place must therefore be set by hand on the
    // next line.
    GameObject& cannon = Hidden(object, "paint cannon");
    cannon.transform().SetPosition({0, -3.5f, 0});
    task.paintCannon = &cannon;
    // Hangs on the task object and not on the cannon, so it neither moves with the cannon nor is
    // switched off along with it.
    task.paintFX = &Hidden(object, "paint spray");
    ScratchController& card =
        Card(object, "bus coat", {0, 0.5f, 0}, 4.0f, 1.6f, engine::ScratchMode::Restore, &cannon);
    task._scratchCardManagers.push_back(card._scratchCardManager);
    card.onScratchComplete.AddAuthored(Ref<PaintJobBus>(task), &PaintJobBus::PaintJobComplete);
    // Runs ActivePaintJob as the task starts; the cannon was authored inactive, so this binding
    // must stay for the task to be playable.
    task.onStageStarted.AddAuthored(Ref<PaintJobBus>(task), &PaintJobBus::ActivePaintJob);
    task.onStageCompleted.AddAuthored(Ref<zTask>(task), &zTask::OnTaskComplete, 0);
}

// The choice of a part's variant on its own panel; two seconds after the
// choice the stage moves on.
void ChoiceTask(GameObject& root, CarStage& stage, const PartDisplay& part) {
    // A plain zTask that serves as the holder of the panel. No binding here reaches
    // OnTaskComplete: the stage is moved on by the panel's own event, bound to LoadNextTask below.
    auto& task = AddTask<zTask>(root, stage, "Choose the " + part.name);
    GameObject& canvas = task.gameObject().CreateChild("CanvasReward");
    canvas.AddComponent<engine::RectTransform>();
    // The panel's canvas is a child of the task object, which is hidden until its turn, so the
    // panel cannot show before then.
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(10);
    auto& panel = canvas.AddComponent<CanvasReward>();
    panel._spritesType = part.kind;
    panel.delayTime = 2.0f;
    panel.onRewarded.AddAuthored(Ref<CanvasReward>(panel), &CanvasReward::CloseReward);
    panel.withoutDelayedRewarded.AddAuthored(Ref<CarStage>(stage), &CarStage::LoadNextTask);
    GameObject& main = canvas.CreateChild("main");
    main.AddComponent<engine::RectTransform>();
    panel.main = &main;
    // Centres the row, with options 320 apart: three variants start at -320 and stand at -320, 0
    // and 320, while two start at -160 and stand at -160 and 160. At 260 wide, neighbours are 60
    // apart.
    const float first = -160.0f * static_cast<float>(part.variants - 1);
    for (int i = 0; i < part.variants; ++i) {
        GameObject& option = main.CreateChild("Option " + std::to_string(i + 1));
        auto& rect = option.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({260, 260});
        rect.SetAnchoredPosition({first + 320.0f * static_cast<float>(i), -300.0f});
        option.AddComponent<engine::Image>();
        option.AddComponent<engine::Button>();
        auto& button = option.AddComponent<btnReward>();
        button.ads = &option.CreateChild("Video badge");
        button.free = &option.CreateChild("Free badge");
        button.image = &option.CreateChild("Picture").AddComponent<engine::Image>();
        // The button and its sprite are pushed in the same step, so option i offers variant i.
        // Breaking this pairing would show one variant on the button of another.
        panel.btnRewards.push_back(&button);
        panel.rewardSprites.push_back(Variant(part.name, i));
    }
    GameObject& close = main.CreateChild("BtnClose");
    auto& closeRect = close.AddComponent<engine::RectTransform>();
    closeRect.SetSizeDelta({120, 120});
    closeRect.SetAnchoredPosition({400, 400});
    close.AddComponent<engine::Image>();
    // Only the pointer is handed to the panel; no listener is bound to the button here.
    panel.btnClose = &close.AddComponent<engine::Button>();
}

}  // namespace

// Each PartDisplay is used twice, for the displays on the vehicle and for the choice panel, so
// both have the same kind, name and number of variants. The lambdas capture it by value because
// the builders outlive this function; a captured reference would dangle.
std::vector<DemoVehicle> DemoVehicles() {
    const PartDisplay tyres{SpritesType::tyres, "tyres", 3};
    const PartDisplay paint{SpritesType::paintColor, "paint colour", 2};
    std::vector<DemoVehicle> vehicles;
    vehicles.push_back(Vehicle(
        "Pickup", {tyres, paint},
        {
            {"Wash",
             "muddy pickup",
             {demo::TarpTask, [](auto& r, auto& s) { TapTask(r, s, "Open the garage"); },
              [](auto& r, auto& s) { WipeTask(r, s, "Wipe the mud"); }}},
            {"Mats", "pickup cabin", {SprayMatsTask, SoapMatsTask, BuffMatsTask}},
            {"Wheels",
             "pickup on jacks",
             {PickupWheelsTask, [tyres](auto& r, auto& s) { ChoiceTask(r, s, tyres); }}},
            {"Yard", "pickup in the yard", {demo::YardTrashTask, demo::YardMossTask, demo::YardMudTask}},
            {"Cabin", "pickup cabin", demo::CabinTasks()},
            {"Front", "dented pickup", demo::PickupFrontTasks()},
            {"Paint",
             "bare pickup",
             {demo::CarBuffTask, [paint](auto& r, auto& s) { ChoiceTask(r, s, paint); }, PaintCarTask,
              demo::PickupSendOffTask}},
        }));
    // The bus lists the paint alone, so its stages carry no tyre display and its Wheels stage
    // offers no choice.
    vehicles.push_back(Vehicle(
        "Bus", {paint},
        {
            {"Seats",
             "bus inside",
             {[](auto& r, auto& s) {
                  // Placed to the right and below the centre, where the tap has to land; the other
                  // builders fix their positions themselves.
                  TapPartTask(r, s, "Open the door", {1.5f, -2, 0});
              },
              demo::StrapTask, SoapSeatTask, BuffSeatTask}},
            {"Wash", "dusty bus", demo::BusWashTasks()},
            {"Sides", "bus sides", demo::BusSidesTasks()},
            {"Roof", "bus roof", {demo::RoofMossTask, demo::RoofMudTask}},
            {"Wheels", "bus on its lift", {BusWheelsTask}},
            {"Battery", "bus engine bay", demo::BatteryTasks()},
            {"Front", "bus front", demo::BusFrontTasks()},
            {"Paint",
             "bare bus",
             {[paint](auto& r, auto& s) { ChoiceTask(r, s, paint); }, PaintBusTask, demo::BusSendOffTask}},
        }));
    // These two arrive as finished vehicles and are only appended, so they come third and fourth
    // in the returned list.
    vehicles.push_back(DemoVan());
    vehicles.push_back(DemoJeep());
    return vehicles;
}

}  // namespace app
