/*
 * Moves a tool to the pointer while a press and running play coincide, and switches its particles
 * on that same condition. Step takes the verdict from IsPressedInPlay, converts the pointer
 * through the camera and hands the verdict back to its caller.
 */
#include "game/tasks/global/tool_follower.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/tasks/global/task_support.hpp"

namespace TaskSupport {

bool IsPressedInPlay(PressTest test) {
    const bool pressed =
        test == PressTest::ButtonHeld ? engine::Input::ButtonHeld(0) : engine::Input::IsPressed();
    return pressed && IsPlayOn();
}

bool ToolFollower::Step(const engine::Camera* camera, const engine::Ref<engine::GameObject>& tool,
                        const engine::Ref<engine::GameObject>& particles, engine::Vector3* placedAt,
                        float depth) {
    const bool inUse = IsPressedInPlay(test_);
    if (inUse && tool) {
        if (camera) {
            engine::Vector3 screen = engine::Input::pointerPosition();
            screen.z = depth;
            engine::Vector3 point = camera->ScreenToWorldPoint(screen);
            // The depth serves the conversion alone; placedAt receives this flattened point.
            point.z = 0.0f;
            MoveTo(tool, point);
            if (placedAt) *placedAt = point;
        } else if (!warned_) {
            // Content without a main camera: every frame would say the same.
            warned_ = true;
            engine::Log::Warning(task_ + ": no main camera to place the tool with; it stays where it is");
        }
    }
    // Kept outside the tool check, so a release hides the particles even when no tool is set.
    SetActive(particles, inUse);
    return inUse;
}

}  // namespace TaskSupport
