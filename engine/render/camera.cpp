/*
 * Converts points between screen pixels and the world using the camera's transform and its
 * screen's size, and keeps the ordered list of overlay cameras. Both conversions work from the
 * same half-height, fixed when orthographic and proportional to depth in perspective, so one
 * mirrors the other. The stack functions drop dead entries before they do anything else, so counts
 * and indices refer to live cameras.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/screen.hpp"

namespace engine {

namespace {

const ScreenState& ScreenOf(const Camera& camera) {
    Scene* s = camera.scene();
    // A camera without a scene falls back to the current screen.
    return s ? Screen::Of(*s) : Screen::Current();
}

}  // namespace

Camera* Camera::main() {
    Scene* s = Scene::Current();
    return s ? s->FindFirstEnabledWithTag<Camera>("MainCamera") : nullptr;
}

float Camera::pixelWidth() const {
    return static_cast<float>(ScreenOf(*this).width);
}

float Camera::pixelHeight() const {
    return static_cast<float>(ScreenOf(*this).height);
}

float Camera::aspect() const {
    return pixelWidth() / pixelHeight();
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : screen.z * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // On a 1920x1080 screen with orthographic size 5, x = 1440 gives (0.75 - 0.5) * 2 * 5 * 1.778,
    // about 4.44 units right of the centre.
    const Vector3 view((screen.x / pixelWidth() - 0.5f) * 2.0f * halfHeight * aspect(),
                       (screen.y / pixelHeight() - 0.5f) * 2.0f * halfHeight, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = transform();
    // The position is subtracted before the rotation is undone, the reverse of the order in
    // ScreenToWorldPoint.
    const Vector3 view = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const float halfHeight =
        orthographic_ ? orthographicSize_ : view.z * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    // Zero depth in perspective, or an orthographic size of zero, would otherwise divide by zero
    // below.
    if (halfHeight == 0.0f) return {pixelWidth() * 0.5f, pixelHeight() * 0.5f, view.z};
    return {(view.x / (2.0f * halfHeight * aspect()) + 0.5f) * pixelWidth(),
            (view.y / (2.0f * halfHeight) + 0.5f) * pixelHeight(), view.z};
}

// Const so that cameraStack() can call it, which is why stack_ is mutable.
void Camera::Prune() const {
    std::erase_if(stack_, [](const Ref<Camera>& c) { return !c; });
}

std::vector<Camera*> Camera::cameraStack() const {
    Prune();
    std::vector<Camera*> out;
    out.reserve(stack_.size());
    for (const auto& c : stack_) out.push_back(c.get());
    return out;
}

bool Camera::InsertIntoStack(std::size_t index, Camera& overlay) {
    Prune();
    // Compared after pruning, so the limit is the live count; an index equal to the size appends.
    if (index > stack_.size()) {
        Log::Error("Camera::InsertIntoStack: index " + std::to_string(index) + " is outside the stack of " +
                   std::to_string(stack_.size()) + " on \"" + gameObject().name() + "\"");
        return false;
    }
    stack_.insert(stack_.begin() + static_cast<std::ptrdiff_t>(index), Ref<Camera>(overlay));
    return true;
}

void Camera::AddToStack(Camera& overlay) {
    Prune();
    stack_.emplace_back(overlay);
}

bool Camera::RemoveFromStack(Camera& overlay) {
    Prune();
    return std::erase_if(stack_, [&](const Ref<Camera>& c) { return c.get() == &overlay; }) > 0;
}

}  // namespace engine
