/*
 * Builds the objects that the demo's task builders share, and wraps stage outlines into prefabs.
 * Vehicle calls Stage for each outline; Stage stores a builder in a prefab, and when that builder
 * runs it adds the CarStage, lays out the common frame and then lets each task builder add its own
 * objects. The helpers return references to objects or components owned by the tree under the
 * parent, so callers go on configuring them in place.
 */
#include "app/demo_builders.hpp"

#include <memory>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/prefab.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rewards/updated_sprites.hpp"

namespace app::demo {

using engine::GameObject;
using engine::Vector3;

// Converts world units to pixels: a card of 2.4 x 1.2 units gets a rectangle of 240 x 120 pixels,
// and the same pixels per unit brings it back to its world size.
engine::Sprite CardSprite(const std::string& name, float width, float height) {
    return engine::Sprite::Create(name, {0, 0, width * kPixelsPerUnit, height * kPixelsPerUnit},
                                  kPixelsPerUnit);
}

GameObject& Picture(GameObject& parent, const std::string& name, Vector3 at, float width, float height) {
    GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(CardSprite(name, width, height));
    return object;
}

// Switched off before it is returned, so whatever a caller such as AddTask adds goes onto an
// inactive object.
GameObject& Hidden(GameObject& parent, const std::string& name) {
    GameObject& object = parent.CreateChild(name);
    object.SetActive(false);
    return object;
}

ScratchController& Card(GameObject& parent, const std::string& name, Vector3 at, float width, float height,
                        engine::ScratchMode mode, GameObject* tool) {
    GameObject& object = Picture(parent, name, at, width, height);
    auto& mask = object.AddComponent<engine::ScratchMask>();
    mask.SetMode(mode);
    mask.SetBrushRadius(kBrushPixels);
    auto& controller = object.AddComponent<ScratchController>();
    // Callers read the mask back through this field to list it in their task, so it must be set
    // before the controller is returned.
    controller._scratchCardManager = &mask;
    controller.isPercentage = true;
    controller.isHaptic = true;
    if (tool) controller.tool = tool;
    return controller;
}

Tarsk::CameraView& View(GameObject& parent, const std::string& name, Vector3 at, float size) {
    auto& view = parent.CreateChild(name).AddComponent<Tarsk::CameraView>();
    view.cameraPosition = {at.x, at.y, -10};
    view.cameraSize = size;
    view.cameraPositionTablet = {at.x, at.y, -10};
    // Only the size differs on tablets: a size of 5 becomes 5.5 over the same point.
    view.cameraSizeTablet = size + 0.5f;
    view.cameraTweenDuration = 0.5f;
    view.cameraEasyType = engine::Ease::InOutSine;
    return view;
}

engine::AudioSource& Sound(GameObject& parent, const std::string& clip, float seconds) {
    auto& source = parent.CreateChild(clip + " sound").AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Create(clip, seconds));
    return source;
}

engine::Sprite Variant(const std::string& part, int index) {
    return engine::Sprite::Create(part + " " + std::to_string(index + 1), {0, 0, 64, 64});
}

namespace {

void StageFrame(GameObject& root, CarStage& stage, const std::string& body,
                const std::vector<PartDisplay>& parts) {
    GameObject& outside = root.CreateChild("Outside");
    Picture(outside, body, {0, 0, 0}, 5, 3);
    for (const PartDisplay& part : parts) {
        GameObject& object = outside.CreateChild(part.name);
        object.AddComponent<engine::SpriteRenderer>();
        auto& display = object.AddComponent<UpdatedSprites>();
        display._spritesType = part.kind;
        display._basicSprite = engine::Sprite::Create("old " + part.name, {0, 0, 64, 64});
        // Variant also names the options in ChoiceTask, so sprite i here and option i there match:
        // index 0 of "tyres" is "tyres 1" in both.
        for (int i = 0; i < part.variants; ++i) display._sprites.push_back(Variant(part.name, i));
    }
    stage.carSetupMain = &outside;
    stage.carSetupInside = &root.CreateChild("Inside");
    GameObject& overlay = root.CreateChild("Overlay camera");
    overlay.transform().SetPosition({0, 0, -10});
    auto& camera = overlay.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    camera.SetRenderType(engine::CameraRenderType::Overlay);
    stage._overlayCamera = &camera;
}

CleanList Stage(int index, const std::string& vehicle, const std::vector<PartDisplay>& parts,
                StageOutline outline) {
    CleanList entry;
    entry.idStage = index;
    entry.nameStage = outline.name;
    entry.iconStage = engine::Sprite::Create(outline.name + " icon", {0, 0, 64, 64});
    // The builder keeps its own outline and parts, so it can run after the caller's lists are
    // gone.
    entry.carStage = std::make_shared<engine::Prefab>(
        vehicle + " - " + outline.name, [outline = std::move(outline), parts](GameObject& root) {
            CarStage& stage = root.AddComponent<CarStage>();
            StageFrame(root, stage, outline.body, parts);
            // Builders run in outline order and AddTask appends as each one runs, so the order of
            // the outline becomes the order of stage._tasks.
            for (const auto& task : outline.tasks) task(root, stage);
        });
    return entry;
}

}  // namespace

DemoVehicle Vehicle(const std::string& name, const std::vector<PartDisplay>& parts,
                    std::vector<StageOutline> stages) {
    DemoVehicle vehicle{name, {}};
    // The position in the list becomes idStage, counted from 0, so a stage inserted in the middle
    // renumbers those after it.
    for (std::size_t i = 0; i < stages.size(); ++i)
        vehicle.car.listCarStage.push_back(Stage(static_cast<int>(i), name, parts, std::move(stages[i])));
    return vehicle;
}

}  // namespace app::demo
