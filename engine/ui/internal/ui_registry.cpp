#include "engine/ui/internal/ui_registry.hpp"

#include "engine/core/scene.hpp"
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

UiRegistry* UiRegistry::Of(const Scene& scene) {
    return scene.FindModule<UiRegistry>();
}

const std::vector<Ref<Image>>& UiRegistry::images() {
    std::erase_if(images_, [](const Ref<Image>& r) { return !r; });
    return images_;
}

EventSystem* UiRegistry::currentEventSystem() {
    for (const auto& r : eventSystems_)
        if (r && r->isActiveAndEnabled()) return r.get();
    return nullptr;
}

}  // namespace engine
