#pragma once

#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"

namespace TaskSupport {

// What counts as a press for a tool: the primary button or any finger on the
// screen, or the primary button alone.
enum class PressTest { Pressed, ButtonHeld };

// A press of that kind while play is on.
bool IsPressedInPlay(PressTest test);

// The frame step of the tasks whose tool follows the finger, taken while the
// task's own flag is on: a press with play on puts the tool at the pointer's
// world point (z 0) and shows its particles; every other frame hides them and
// leaves the tool where it is. Unset parts are skipped. Without a camera the
// tool stays put while the particles still follow the press, and the task
// warns once in its life.
class ToolFollower {
public:
    ToolFollower(std::string task, PressTest test) : task_(std::move(task)), test_(test) {}

    // True when the tool is in use this frame. `depth` goes with the pointer's
    // screen position into the camera; `placedAt` gets the world point the
    // tool was put at.
    bool Step(const engine::Camera* camera, const engine::Ref<engine::GameObject>& tool,
              const engine::Ref<engine::GameObject>& particles, engine::Vector3* placedAt = nullptr,
              float depth = 0.0f);

private:
    std::string task_;
    PressTest test_;
    bool warned_ = false;
};

}  // namespace TaskSupport
