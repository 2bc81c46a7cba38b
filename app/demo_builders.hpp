#pragma once

// The pieces every demo vehicle is authored from, shared by the files that
// author them: pictures, sounds, part displays, and a vehicle made of stage
// outlines, each stage laid out for the portrait phone screen under a main
// camera of size 5 at the origin.

#include <functional>
#include <string>
#include <vector>

#include "app/demo_content.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/car_task.hpp"
#include "game/rewards/sprites_type.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/tarsk/camera_view.hpp"

namespace app::demo {

// Builds a task's objects under the stage root.
using StageBuilder = std::function<void(engine::GameObject& root, CarStage& stage)>;

inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr float kBrushPixels = 30.0f;

// Sprite pixels of a card `width` x `height` world units.
engine::Sprite CardSprite(const std::string& name, float width, float height);

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                            float width, float height);

engine::GameObject& Hidden(engine::GameObject& parent, const std::string& name);

engine::AudioSource& Sound(engine::GameObject& parent, const std::string& clip, float seconds);

// A task object, switched off until the stage reaches it.
template <class T>
T& AddTask(engine::GameObject& root, CarStage& stage, const std::string& name) {
    engine::GameObject& object = Hidden(root, name);
    T& task = object.AddComponent<T>();
    stage._tasks.push_back(&task);
    return task;
}

// A second-model task object, switched off until the stage starts it.
template <class T = Tarsk::CarTask>
T& AddCarTask(engine::GameObject& root, CarStage& stage, const std::string& name) {
    engine::GameObject& object = Hidden(root, name);
    T& task = object.AddComponent<T>();
    stage._carTasks.push_back(&task);
    return task;
}

// A second-model camera pose over `at`, reached in 0.5 s, a little wider on tablets.
Tarsk::CameraView& View(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float size);

// A scratch-off card with its controller. With a `tool` the card is worked
// under the tool's tip; without one under the finger.
ScratchController& Card(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float width,
                        float height, engine::ScratchMode mode = engine::ScratchMode::Erase,
                        engine::GameObject* tool = nullptr);

// One variant of a part kind, as its options and its displays show it.
engine::Sprite Variant(const std::string& part, int index);

// The parts a vehicle shows from its stored choices.
struct PartDisplay {
    SpritesType kind;
    std::string name;
    int variants;
};

// One stage: its name, the picture of the vehicle's body, and its tasks.
struct StageOutline {
    std::string name;
    std::string body;
    std::vector<StageBuilder> tasks;
};

// Every stage holds the vehicle outside (with the displays of its chosen
// parts) and inside, and the overlay camera that first-model taps go through.
DemoVehicle Vehicle(const std::string& name, const std::vector<PartDisplay>& parts,
                    std::vector<StageOutline> stages);

}  // namespace app::demo
