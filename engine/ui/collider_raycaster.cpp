/*
 * Gives a collider raycaster its place in the asking order, finds the live camera beside it, and
 * enlists it with the UI registry.
 */
#include "engine/ui/collider_raycaster.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/internal/ui_registry.hpp"

namespace engine {
namespace {

std::uint64_t NextOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

ColliderRaycaster::ColliderRaycaster() : creationOrder_(NextOrder()) {}

Camera* ColliderRaycaster::eventCamera() const {
    if (!isActiveAndEnabled()) return nullptr;
    Camera* camera = GetComponent<Camera>();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void ColliderRaycaster::OnEnabled() {
    // The flag keeps switching off and on from enlisting twice.
    if (!enlisted_) enlisted_ = UiRegistry::Enlist(*this);
}

}  // namespace engine
