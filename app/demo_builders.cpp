#include "app/demo_builders.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"

namespace app::demo {
namespace {

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kBrushPixels = 30.0f;

}  // namespace

engine::Sprite CardSprite(const std::string& name, float width, float height) {
    return engine::Sprite::Create(name, {0, 0, width * kPixelsPerUnit, height * kPixelsPerUnit},
                                  kPixelsPerUnit);
}

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                            float width, float height) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(CardSprite(name, width, height));
    return object;
}

engine::GameObject& Hidden(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.CreateChild(name);
    object.SetActive(false);
    return object;
}

ScratchController& Card(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float width,
                        float height, engine::ScratchMode mode, engine::GameObject* tool) {
    engine::GameObject& object = Picture(parent, name, at, width, height);
    auto& mask = object.AddComponent<engine::ScratchMask>();
    mask.SetMode(mode);
    mask.SetBrushRadius(kBrushPixels);
    auto& controller = object.AddComponent<ScratchController>();
    controller._scratchCardManager = &mask;
    controller.isPercentage = true;
    controller.isHaptic = true;
    if (tool) controller.tool = tool;
    return controller;
}

engine::AudioSource& Sound(engine::GameObject& parent, const std::string& clip, float seconds) {
    auto& source = parent.CreateChild(clip + " sound").AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Create(clip, seconds));
    return source;
}

}  // namespace app::demo
