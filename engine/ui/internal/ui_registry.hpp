#pragma once

#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class Image;
class EventSystem;
class ColliderRaycaster;
class Scene;

// The UI elements of one scene that the event system looks at, so that a hit
// test walks the images rather than every component. Entries are weak and
// added once per element, when it is first enabled; dead ones drop out when read.
class UiRegistry {
public:
    // False outside a scene (a template's prototype), where there is nothing to join.
    static bool Enlist(Image& image);
    static bool Enlist(EventSystem& system);
    static bool Enlist(ColliderRaycaster& raycaster);

    static UiRegistry* Of(const Scene& scene);
    // Live images in the order they were first enabled, valid until the next
    // image is enlisted.
    const std::vector<Ref<Image>>& images();
    // The first active and enabled event system, if any.
    EventSystem* currentEventSystem();
    // Live raycasters in the order they were made, whatever order they were enabled in.
    std::vector<ColliderRaycaster*> raycasters();

private:
    std::vector<Ref<Image>> images_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<ColliderRaycaster>> raycasters_;
};

}  // namespace engine
