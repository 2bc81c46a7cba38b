#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/scratch_controller.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/game/support/unit_card.hpp"

namespace scenario {

// The main camera sits at (0, 0, -10) with size 5 over a 1080 x 1920 screen:
// 192 screen pixels to a world unit, the world origin at the screen centre.
inline engine::Vector2 ScreenOf(float x, float y) {
    return {540.0f + 192.0f * x, 960.0f + 192.0f * y};
}

// A task object, switched off as templates keep it until the stage reaches it.
inline engine::GameObject& TaskObject(engine::GameObject& root, const std::string& name) {
    auto& object = root.CreateChild(name);
    object.SetActive(false);
    return object;
}

// What a stage holds beside its tasks: the overlay camera that first-model
// taps on parts go through, posed as the main camera.
inline void OverlayCamera(engine::GameObject& root, CarStage& stage) {
    auto& object = root.CreateChild("Overlay camera");
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5);
    camera.SetRenderType(engine::CameraRenderType::Overlay);
    stage._overlayCamera = &camera;
}

// A stage of one tap-to-finish task.
inline game_test::StageBuilder OneTap() {
    return [](engine::GameObject& root, CarStage& stage) {
        stage._tasks.push_back(&TaskObject(root, "tap").AddComponent<BasicTask>());
    };
}

// The running stage's current task while it shows, as a player sees it.
inline zTask* ShownTask(const game_test::GameWorld& world) {
    CarStage* stage = world.manager->tempStage.get();
    zTask* task = stage ? stage->currentTask.get() : nullptr;
    return task && task->gameObject().activeInHierarchy() ? task : nullptr;
}

// A one-unit card, 100 x 100 sprite pixels, that the player wipes off.
inline ScratchController& Card(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
    return game_test::UnitCard(parent, name, at);
}

// One held stroke over a one-unit card at `centre`, row by row, a point a frame.
inline void Wipe(game_test::GameWorld& world, engine::Vector3 centre) {
    bool first = true;
    bool right = true;
    for (float dy : {-0.4f, -0.15f, 0.1f, 0.35f}) {
        for (int step = 0; step <= 14; ++step) {
            const float dx = (right ? -0.7f : 0.7f) + (right ? 0.1f : -0.1f) * static_cast<float>(step);
            const engine::Vector2 at = ScreenOf(centre.x + dx, centre.y + dy);
            if (first) {
                world.input.Press(at);
                first = false;
            } else {
                world.input.Move(at);
            }
            world.scene.Step(game_test::GameWorld::kFrame);
        }
        right = !right;
    }
    world.input.Release(world.input.pointerPosition());
    world.scene.Step(game_test::GameWorld::kFrame);
}

// Wipes the task's first card that takes strokes and is not yet clean; false
// when none is ready.
inline bool WipeReadyCard(game_test::GameWorld& world, const zTask& task) {
    for (ScratchController* card : task.gameObject().GetComponentsInChildren<ScratchController>())
        if (card->scratchCardInput && !card->isComplete) {
            Wipe(world, card->transform().position());
            return true;
        }
    return false;
}

}  // namespace scenario
