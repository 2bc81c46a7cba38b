#include "app/demo_builders.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace app::demo {

using engine::GameObject;
using engine::Vector3;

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
    controller._scratchCardManager = &mask;
    controller.isPercentage = true;
    controller.isHaptic = true;
    if (tool) controller.tool = tool;
    return controller;
}

engine::AudioSource& Sound(GameObject& parent, const std::string& clip, float seconds) {
    auto& source = parent.CreateChild(clip + " sound").AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::Create(clip, seconds));
    return source;
}

}  // namespace app::demo
