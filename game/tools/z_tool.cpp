#include "game/tools/z_tool.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/level/level_manager.hpp"

void zTool::OnEnabled() {
    mainCamera = engine::Camera::main();
}

void zTool::OnUpdate() {
    time += engine::Time::deltaTime();
    // The first moments of a task are its intro: a finger still down from the
    // tap that started it must not fire the tool.
    if (time < kArmingSeconds) return;
    MoveTool();
}

void zTool::MoveTool() {
    const LevelManager* level = LevelManager::Instance();
    const bool inUse = level && level->isPlay && engine::Input::IsPressed();
    if (!inUse) {
        OnToolUsedEnd.Raise();
        return;
    }
    // Without a camera there is no world point to go to; the use still counts.
    if (const engine::Camera* camera = mainCamera.get()) {
        const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::pointerPosition());
        finalPosition = {world.x, world.y, 0.0f};
        transform().SetPosition(finalPosition);
    }
    OnToolUsed.Raise();
}
