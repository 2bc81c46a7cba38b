#include "engine/ui/internal/ui_raycast.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/scene.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/collider_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/internal/ui_registry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

bool BlockedByGroup(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled() && !g->blocksRaycasts()) return true;
    return false;
}

// Sibling indices from the root down: comparing two of these orders objects
// as a depth-first walk meets them.
std::vector<std::size_t> HierarchyPath(const GameObject& object) {
    std::vector<std::size_t> path;
    for (const GameObject* o = &object; o; o = o->parent()) {
        std::size_t index = 0;
        if (const GameObject* p = o->parent()) {
            while (index < p->childCount() && &p->child(index) != o) ++index;
        } else if (const Scene* s = o->scene()) {
            while (index < s->rootCount() && &s->root(index) != o) ++index;
        }
        path.push_back(index);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Where the pointer's ray through the camera meets the plane z = 0.
Vector2 PointerOnWorldPlane(const Camera& camera, Vector2 screen) {
    const Vector3 near = camera.ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    const Vector3 far = camera.ScreenToWorldPoint({screen.x, screen.y, 2.0f});
    const Vector3 along = far - near;
    if (std::fabs(along.z) < 1e-6f) return {near.x, near.y};
    const float t = -near.z / along.z;
    return {near.x + along.x * t, near.y + along.y * t};
}

struct Hit {
    Image* image;
    int order;
    std::vector<std::size_t> path;
};

}  // namespace

std::vector<Image*> RaycastUi(Scene& scene, Vector2 screen) {
    UiRegistry* registry = UiRegistry::Of(scene);
    if (!registry) return {};
    std::vector<Hit> hits;
    for (Image* image : registry->images()) {
        if (!image->isActiveAndEnabled() || !image->raycastTarget()) continue;
        const GameObject& object = image->gameObject();
        const Canvas* canvas = object.GetComponentInParent<Canvas>();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        const RectTransform* rect = image->GetComponent<RectTransform>();
        if (!rect || !rect->screenRect().Contains(screen)) continue;
        if (BlockedByGroup(object)) continue;
        hits.push_back({image, canvas->sortingOrder(), HierarchyPath(object)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.path > b.path;
    });
    std::vector<Image*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.image);
    return out;
}

GameObject* RaycastColliders(Scene& scene, Vector2 screen) {
    UiRegistry* registry = UiRegistry::Of(scene);
    if (!registry) return nullptr;
    for (const ColliderRaycaster* raycaster : registry->raycasters()) {
        const Camera* camera = raycaster->eventCamera();
        if (!camera) continue;
        if (Collider2D* hit =
                Physics2D::OverlapPoint(PointerOnWorldPlane(*camera, screen), raycaster->layerMask()))
            return &hit->gameObject();
    }
    return nullptr;
}

}  // namespace engine
