#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/ui/collider_raycaster.hpp"
#include "engine/ui/event_system.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace tools_test {

// A tool world whose main camera lets the event system hit colliders, as the
// game's camera does, so pieces and tools are pressed and dragged through the
// input device like a player's finger.
class KitWorld : public ToolWorld {
protected:
    KitWorld() {
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        mainCamera->gameObject().AddComponent<engine::ColliderRaycaster>();
    }

    // A square object with a collider `size` wide, at `at`.
    engine::GameObject& Solid(const std::string& name, engine::Vector3 at, float size = 1.0f) {
        auto& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>().SetSize({size, size});
        return object;
    }

    void Press(float x, float y) {
        input().Press(ScreenOf(x, y));
        Frames(1);
    }
    void MoveTo(float x, float y) {
        input().Move(ScreenOf(x, y));
        Frames(1);
    }
    void Release() {
        input().Release(input().pointerPosition());
        Frames(1);
    }
};

}  // namespace tools_test
