#include "app/demo_jeep.hpp"

#include <iterator>
#include <string>
#include <vector>

#include "app/demo_builders.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/car_task.hpp"
#include "game/rewards/rewarded_task.hpp"
#include "game/rewards/show_rewarded.hpp"
#include "game/rewards/sprites_type.hpp"
#include "game/rewards/update_reward.hpp"
#include "game/tasks/tarsk/glass_removal.hpp"
#include "game/tasks/tarsk/trash.hpp"
#include "game/tasks/tarsk/tyre_change.hpp"
#include "game/tools/tarsk/camera_view.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace demo;

constexpr int kPaints = 3;
constexpr int kRims = 3;
const Vector3 kWindow{0, 0.9f, 0};
const Vector3 kPieces[] = {{-0.6f, 0.9f, 0}, {0.6f, 0.9f, 0}};
constexpr float kPieceWidth = 1.1f;
constexpr float kPieceHeight = 0.7f;
const Vector3 kPile{0.8f, -2.6f, 0};
const Vector3 kWheel{-1.4f, -1.6f, 0};
constexpr int kNuts = 4;
constexpr float kTapCompletion = 0.5f;
constexpr float kNutsCompletion = 1.0f;
constexpr float kChoiceCompletion = 1.0f;
constexpr float kFinaleCompletion = 3.0f;

std::string Body(const std::string& stage) {
    return "jeep (" + stage + ")";
}

// How the whole jeep looks in paint option `paint`, on its body and on the
// colour choice alike.
engine::Sprite Paint(int paint) {
    return CardSprite("jeep in paint " + std::to_string(paint + 1), 5, 3);
}

GameObject& BodyOf(GameObject& root, const std::string& body) {
    return *root.FindChild("Outside")->FindChild(body);
}

// The stage's body shows the stored paint whenever it is switched on.
StageBuilder PaintedBody(const std::string& body) {
    return [body](GameObject& root, CarStage& /*stage*/) {
        auto& display = BodyOf(root, body).AddComponent<Tarsk::UpdateReward>();
        display._spritesType = SpritesType::paintColor;
        for (int i = 0; i < kPaints; ++i) display._sprites.push_back(Paint(i));
    };
}

// The main camera over `at` with orthographic size `size`, on every device.
Tarsk::CameraView& Pose(GameObject& parent, const std::string& name, Vector3 at, float size) {
    auto& view = parent.CreateChild(name).AddComponent<Tarsk::CameraView>();
    view.cameraPosition = view.cameraPositionTablet = {at.x, at.y, -10};
    view.cameraSize = view.cameraSizeTablet = size;
    view.cameraTweenDuration = 0.5f;
    view.cameraEasyType = engine::Ease::InOutSine;
    return view;
}

Tarsk::TapOnCollider& Tappable(GameObject& object, float width, float height) {
    object.AddComponent<engine::BoxCollider2D>().SetSize({width, height});
    return object.AddComponent<Tarsk::TapOnCollider>();
}

// The broken window seen up close: a tap where the hint hand shows smashes the
// next piece; once both are out the new windscreen shows, and a tap on it ends
// the task and takes the camera back to the whole jeep.
StageBuilder SmashGlassTask(const std::string& body) {
    return [body](GameObject& root, CarStage& stage) {
        auto& task = AddCarTask<Tarsk::GlassRemoval>(root, stage, "Smash the broken glass");
        GameObject& object = task.gameObject();
        task.OnStart.AddAuthored(Ref<Tarsk::CameraView>(Pose(object, "window view", kWindow, 3.5f)),
                                 &Tarsk::CameraView::MoveCam);
        task.OnComplete.AddAuthored(Ref<Tarsk::CameraView>(Pose(object, "jeep view", {0, 0, 0}, 5.0f)),
                                    &Tarsk::CameraView::MoveCam);
        task.car = &BodyOf(root, body);
        for (std::size_t i = 0; i < std::size(kPieces); ++i) {
            const std::string n = std::to_string(i + 1);
            task.brokenGlass.push_back(
                &Picture(object, "broken glass " + n, kPieces[i], kPieceWidth, kPieceHeight));
            GameObject& point = object.CreateChild("hammer point " + n);
            point.transform().SetPosition(kPieces[i]);
            task.movePoints.push_back(&point);
        }
        GameObject& hammer = Picture(object, "hammer", {2.0f, -2.5f, 0}, 0.3f, 0.3f);
        GameObject& head = Picture(hammer, "hammer head", {2.0f, -2.1f, 0}, 0.6f, 0.3f);
        head.transform().SetEulerAngles({0, 0, Tarsk::GlassRemoval::kLiftedAngle});
        task.hammer = &hammer;
        GameObject& hand = Picture(object, "hint hand", kPieces[0], 0.5f, 0.5f);
        Tappable(hand, kPieceWidth, kPieceHeight)
            .onTap.AddAuthored(Ref<Tarsk::GlassRemoval>(task), &Tarsk::GlassRemoval::SmashBrokenGlass);
        task.hand = &hand;
        GameObject& windscreen = Picture(object, "new windscreen", kWindow, 2.4f, 0.8f);
        windscreen.SetActive(false);
        Tappable(windscreen, 2.4f, 0.8f)
            .onTap.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                               kTapCompletion);
        task.windScreen = &windscreen;
        auto& bits = object.CreateChild("glass bits").AddComponent<engine::ParticleSystem>();
        bits.SetPlayOnEnable(false);
        task.hitParticale = &bits;
        task.audioSource = &Sound(object, "glass smash", 0.3f);
    };
}

// A pile under the jeep, ringed and tappable once the task shows it; tapped,
// it pops up and flies off the screen, and the task ends half a second later.
void ClearTrashTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::CarTask>(root, stage, "Clear the trash");
    GameObject& pile = task.gameObject().CreateChild("trash pile");
    pile.transform().SetPosition(kPile);
    auto& trash = pile.AddComponent<Tarsk::Trash>();
    Tappable(pile, 1.6f, 0.9f).onTap.AddAuthored(Ref<Tarsk::Trash>(trash), &Tarsk::Trash::ClearnTrash);
    pile.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    GameObject& ring = Picture(pile, "trash ring", kPile, 1.8f, 1.1f);
    ring.SetActive(false);
    trash.circleMark = &ring;
    const char* pieces[] = {"bottle", "can", "paper"};
    for (int i = 0; i < 3; ++i) {
        const Vector3 at{kPile.x + 0.5f * static_cast<float>(i - 1), kPile.y + (i == 1 ? 0.1f : 0.0f), 0};
        trash.trashGroups.push_back(&Picture(pile, pieces[i], at, 0.5f, 0.4f));
    }
    trash.moveDirection = {3.5f, -4.5f, 0};
    trash.audioSource = &Sound(pile, "trash rustle", 0.5f);
    task.OnStart.AddAuthored(Ref<Tarsk::Trash>(trash), &Tarsk::Trash::StartTrash);
    trash.onComplete.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                 kTapCompletion);
}

// Four nuts undone one after another, each shown once the one before is off;
// the bar counts them and the last ends the task a second later.
void WheelNutsTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::TyreChange>(root, stage, "Undo the wheel nuts");
    task._processIcon = engine::Sprite::Create("wheel icon", {0, 0, 64, 64});
    task._maxCount = kNuts;
    GameObject& object = task.gameObject();
    Picture(object, "front wheel", kWheel, 1.2f, 1.2f);
    const Vector3 offsets[kNuts] = {{0, 0.3f, 0}, {0.3f, 0, 0}, {0, -0.3f, 0}, {-0.3f, 0, 0}};
    GameObject* previous = nullptr;
    for (int i = 0; i < kNuts; ++i) {
        GameObject& nut = Picture(object, "nut " + std::to_string(i + 1), kWheel + offsets[i], 0.3f, 0.3f);
        nut.SetActive(i == 0);
        auto& tap = Tappable(nut, 0.35f, 0.35f);
        tap._isClickSound = true;
        tap.onTap.AddAuthored(Ref<Tarsk::TyreChange>(task), &Tarsk::TyreChange::HandleComplete);
        tap.onTap.AddAuthored(Ref<GameObject>(nut), &GameObject::SetActive, false);
        if (previous)
            previous->GetComponent<Tarsk::TapOnCollider>()->onTap.AddAuthored(Ref<GameObject>(nut),
                                                                              &GameObject::SetActive, true);
        if (i == kNuts - 1)
            tap.onTap.AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                                  kNutsCompletion);
        previous = &nut;
    }
}

// A part choice of `kind` with one option per sprite; the choice shows at once
// on `renderers`.
Tarsk::ShowRewarded& Choice(GameObject& object, SpritesType kind, const std::vector<engine::Sprite>& variants,
                            const std::string& icons, std::vector<Ref<engine::SpriteRenderer>> renderers) {
    auto& choice = object.AddComponent<Tarsk::ShowRewarded>();
    choice._spritesType = kind;
    choice._sprites = variants;
    for (std::size_t i = 0; i < variants.size(); ++i)
        choice._rewardExtensions.push_back(
            engine::Sprite::Create(icons + " " + std::to_string(i + 1) + " icon", {0, 0, 64, 64}));
    choice._spriteRenderers = std::move(renderers);
    return choice;
}

// The paint colour, chosen behind a video; chosen or skipped, the task ends a
// second later.
StageBuilder ChoosePaintTask(const std::string& body) {
    return [body](GameObject& root, CarStage& stage) {
        auto& task = AddCarTask<Tarsk::CarTask>(root, stage, "Choose the paint");
        std::vector<engine::Sprite> paints;
        for (int i = 0; i < kPaints; ++i) paints.push_back(Paint(i));
        auto& choice = Choice(task.gameObject(), SpritesType::paintColor, paints, "paint",
                              {BodyOf(root, body).GetComponent<engine::SpriteRenderer>()});
        for (engine::Hook<>* hook : {&choice.onRewarded, &choice.onSkip})
            hook->AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                              kChoiceCompletion);
    };
}

// Rims to match the stored paint (or the old paint while none is chosen);
// once they are chosen or skipped the jeep starts, idles and sounds its horn,
// under confetti, and three seconds later the vehicle is done.
void FinaleTask(GameObject& root, CarStage& stage) {
    auto& task = AddCarTask<Tarsk::RewardedTask>(root, stage, "Fit the rims");
    GameObject& object = task.gameObject();
    std::vector<Ref<engine::SpriteRenderer>> rims;
    for (float x : {-1.4f, 1.4f})
        rims.push_back(Picture(object, x < 0 ? "front rim" : "rear rim", {x, -1.6f, 0}, 0.8f, 0.8f)
                           .GetComponent<engine::SpriteRenderer>());
    for (int paint = -1; paint < kPaints; ++paint) {
        const std::string colour = paint < 0 ? "old paint" : "paint " + std::to_string(paint + 1);
        GameObject& holder = Hidden(object, "rims for the " + colour);
        std::vector<engine::Sprite> variants;
        for (int i = 0; i < kRims; ++i) variants.push_back(Variant(colour + " rims", i));
        auto& choice = Choice(holder, SpritesType::tyres, variants, colour + " rims", rims);
        for (engine::Hook<>* hook : {&choice.onRewarded, &choice.onSkip}) {
            hook->AddAuthored(Ref<Tarsk::RewardedTask>(task), &Tarsk::RewardedTask::CompletedEffect);
            hook->AddAuthored(Ref<Tarsk::CarTask>(task), &Tarsk::CarTask::CompleteTaskWithDelay,
                              kFinaleCompletion);
        }
        task.reward.push_back(&choice);
    }
    task.confettiParticles = &Hidden(object, "confetti");
    task.confettiParticles->AddComponent<engine::ParticleSystem>();
    task.carStart = &Sound(object, "engine start", 1.0f);
    task.carIdle = &Sound(object, "engine idle", 2.0f);
    task.carHorn = &Sound(object, "horn", 0.5f);
}

StageOutline JeepStage(const std::string& name, std::vector<StageBuilder> tasks) {
    const std::string body = Body(name);
    tasks.insert(tasks.begin(), PaintedBody(body));
    return {name, body, std::move(tasks)};
}

}  // namespace

DemoVehicle DemoJeep() {
    return Vehicle(
        "Jeep", {},
        {
            JeepStage("Glass and trash", {SmashGlassTask(Body("Glass and trash")), ClearTrashTask}),
            JeepStage("Wheels", {WheelNutsTask}),
            JeepStage("Paint", {ChoosePaintTask(Body("Paint"))}),
            JeepStage("Finale", {FinaleTask}),
        });
}

}  // namespace app
