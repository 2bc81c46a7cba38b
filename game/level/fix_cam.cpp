/*
 * Finds the tagged base camera on every enable and inserts this object's own camera into its
 * overlay stack. Each missing piece ends the attempt with a log line and no change to the stack.
 * The duplicate test comes before the index is clamped, so a camera already stacked is neither
 * moved nor warned about.
 */
#include "game/level/fix_cam.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace {

constexpr const char* kBaseCameraTag = "BaseCamera";

}  // namespace

void FixCam::OnEnabled() {
    cam = gameObject().GetComponent<engine::Camera>();
    const std::string self = "FixCam \"" + gameObject().name() + "\": ";
    engine::GameObject* base = scene() ? scene()->FindWithTag(kBaseCameraTag) : nullptr;
    if (!base) {
        engine::Log::Info(self + "no active \"" + kBaseCameraTag + "\" object; nothing stacked");
        return;
    }
    engine::Log::Info(self + "base camera \"" + base->name() + "\"");
    engine::Camera* own = cam.get();
    if (!own) {
        engine::Log::Warning(self + "no camera on its object; nothing stacked");
        return;
    }
    // A camera must not become an overlay of itself.
    if (base == &gameObject()) {
        engine::Log::Info(self + "sits on the base camera itself; nothing stacked");
        return;
    }
    engine::Camera* baseCamera = base->GetComponent<engine::Camera>();
    if (!baseCamera) {
        engine::Log::Info(self + "the base camera object has no camera; nothing stacked");
        return;
    }
    const std::vector<engine::Camera*> stack = baseCamera->cameraStack();
    if (std::find(stack.begin(), stack.end(), own) != stack.end()) return;
    const int count = static_cast<int>(stack.size());
    // With two cameras stacked, index 5 becomes 2, which appends, and -1 becomes 0. The clamp also
    // makes the cast to `size_t` below valid.
    const int at = std::clamp(index, 0, count);
    if (at != index)
        engine::Log::Warning(self + "index " + std::to_string(index) + " is outside 0 to " +
                             std::to_string(count) + "; stacked at " + std::to_string(at));
    baseCamera->InsertIntoStack(static_cast<std::size_t>(at), *own);
}
