#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scratch/scratch_mode.hpp"
#include "game/level/car_stage.hpp"
#include "game/tools/scratch_controller.hpp"

// The builders the demo's stage templates are authored with, shared by the
// files that hold each topic's tasks. Sizes are world units; sprites have 100
// pixels to the unit.
namespace app::demo {

// Adds a task (or the tasks of a stage) to a stage being built.
using StageBuilder = std::function<void(engine::GameObject& root, CarStage& stage)>;

// Sprite pixels of a card `width` x `height` world units.
engine::Sprite CardSprite(const std::string& name, float width, float height);

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                            float width, float height);

engine::GameObject& Hidden(engine::GameObject& parent, const std::string& name);

// A task object, switched off until the stage reaches it.
template <class T>
T& AddTask(engine::GameObject& root, CarStage& stage, const std::string& name) {
    engine::GameObject& object = Hidden(root, name);
    T& task = object.template AddComponent<T>();
    stage._tasks.push_back(&task);
    return task;
}

// A scratch-off card with its controller. With a `tool` the card is worked
// under the tool's tip; without one under the finger.
ScratchController& Card(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float width,
                        float height, engine::ScratchMode mode = engine::ScratchMode::Erase,
                        engine::GameObject* tool = nullptr);

engine::AudioSource& Sound(engine::GameObject& parent, const std::string& clip, float seconds);

}  // namespace app::demo
