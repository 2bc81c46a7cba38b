/*
 * Keeps a scene's UI elements in lists held by a module of that scene. Enlist returns false when
 * the element has no scene, so that the caller can try again later. Images and event systems stay
 * in the order they were enlisted, while raycasters are sorted as they enter.
 */
#include "engine/ui/internal/ui_registry.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/ui/collider_raycaster.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"

namespace engine {

bool UiRegistry::Enlist(Image& image) {
    Scene* s = image.scene();
    if (s) s->Module<UiRegistry>().images_.emplace_back(image);
    return s != nullptr;
}

bool UiRegistry::Enlist(EventSystem& system) {
    Scene* s = system.scene();
    if (s) s->Module<UiRegistry>().eventSystems_.emplace_back(system);
    return s != nullptr;
}

bool UiRegistry::Enlist(ColliderRaycaster& raycaster) {
    Scene* s = raycaster.scene();
    if (!s) return false;
    auto& list = s->Module<UiRegistry>().raycasters_;
    // The search below reads creationOrder through the entries it visits, so dead ones must go
    // first. With orders 2 and 5 listed, a newcomer with 3 lands between them.
    std::erase_if(list, [](const Ref<ColliderRaycaster>& r) { return !r; });
    const auto at = std::upper_bound(
        list.begin(), list.end(), raycaster.creationOrder(),
        [](std::uint64_t order, const Ref<ColliderRaycaster>& r) { return order < r->creationOrder(); });
    list.emplace(at, raycaster);
    return true;
}

UiRegistry* UiRegistry::Of(const Scene& scene) {
    return scene.FindModule<UiRegistry>();
}

const std::vector<Ref<Image>>& UiRegistry::images() {
    std::erase_if(images_, [](const Ref<Image>& r) { return !r; });
    return images_;
}

EventSystem* UiRegistry::currentEventSystem() {
    // Dead entries are skipped here, not erased, hence the test before the call.
    for (const auto& r : eventSystems_)
        if (r && r->isActiveAndEnabled()) return r.get();
    return nullptr;
}

std::vector<ColliderRaycaster*> UiRegistry::raycasters() {
    std::erase_if(raycasters_, [](const Ref<ColliderRaycaster>& r) { return !r; });
    std::vector<ColliderRaycaster*> out;
    out.reserve(raycasters_.size());
    for (const auto& r : raycasters_) out.push_back(r.get());
    return out;
}

}  // namespace engine
