#include "engine/ui/internal/ui_raycast.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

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
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            if (const auto* g = detail::ComponentAs<CanvasGroup>(o->component(i)))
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

// One hit test over many images. Nothing changes while it runs, so every rect
// transform met on the way up from an image is placed once, together with the
// canvas its object belongs to, and the images under the same parents reuse
// them: a screen has many images but few parents. Each answer is what
// RectTransform::screenRect and GetComponentInParent<Canvas> give.
class UiHitTest {
public:
    // The canvas of an image that catches the pointer at the point, else none.
    // The cheap tests of the image itself come first: most images are off.
    const Canvas* Catching(const Image& image, Vector2 point) {
        if (!image.isActiveAndEnabled() || !image.raycastTarget()) return nullptr;
        const GameObject& object = image.gameObject();
        const Placed* placed = Place(object);
        if (!placed) {
            // Deeper than kMostSteps: placed the plain way.
            const RectTransform* rect = image.GetComponent<RectTransform>();
            if (!rect) return nullptr;
            placed = Keep({&object, rect->Place(), object.GetComponentInParent<Canvas>()});
        }
        const Canvas* canvas = placed->canvas;
        if (!placed->object || !canvas || !canvas->isActiveAndEnabled()) return nullptr;
        if (!placed->placement.rect.Contains(point)) return nullptr;
        if (BlockedByGroup(object)) return nullptr;
        return canvas;
    }

private:
    using Placement = RectTransform::Placement;

    struct Placed {
        const GameObject* object;  // none: it has no rect transform
        Placement placement;       // of the object's first rect transform
        const Canvas* canvas;      // the nearest, the object's own or a parent's
    };
    // An object on the way up that has a rect transform, and the first canvas
    // from it up to (not including) the next such object.
    struct Step {
        const GameObject* object;
        const RectTransform* rect;  // the object's first
        const Canvas* ownCanvas;    // the object's first, if any
        const Canvas* canvas;       // the first from the object up to the next step
    };
    static constexpr std::size_t kMostSteps = 32;
    static constexpr std::size_t kMostKept = 32;

    const Placed* Find(const GameObject& object) const {
        for (std::size_t i = 0; i < kept_; ++i)
            if (slots_[i].placed.object == &object) return &slots_[i].placed;
        return nullptr;
    }

    const Placed* Keep(const Placed& placed) {
        Slot& slot = kept_ < kMostKept ? slots_[kept_++] : spare_;
        return std::construct_at(&slot.placed, placed);
    }

    // Null only for a chain deeper than kMostSteps.
    const Placed* Place(const GameObject& object) {
        if (const Placed* known = Find(object)) return known;
        Step steps[kMostSteps];
        std::size_t count = 0;
        const RectTransform::Level own(object);
        if (!own.rect) return Keep({nullptr, RectTransform::ScreenPlacement(object), nullptr});
        steps[count++] = {&object, own.rect, own.canvas, own.canvas};
        // Up to a placement already known, a rect transform on a canvas's
        // object (it covers the screen), or the top.
        Placement parent = RectTransform::ScreenPlacement(object);
        const Canvas* canvasAbove = nullptr;
        bool top = own.canvas != nullptr;
        for (const GameObject* p = object.parent(); p && !top; p = p->parent()) {
            if (const Placed* known = Find(*p)) {
                parent = known->placement;
                canvasAbove = known->canvas;
                break;
            }
            const RectTransform::Level level(*p);
            if (!level.rect) {
                Step& below = steps[count - 1];
                if (!below.canvas) below.canvas = level.canvas;
                continue;
            }
            if (count == kMostSteps) return nullptr;
            steps[count++] = {p, level.rect, level.canvas, level.canvas};
            top = level.canvas != nullptr;
        }
        // Then down, keeping each placement for the images still to come.
        const Placed* placed = nullptr;
        for (std::size_t i = count; i-- > 0;) {
            const Step& step = steps[i];
            const Placement placement =
                step.ownCanvas ? RectTransform::ScreenPlacement(*step.object) : step.rect->PlaceIn(parent);
            canvasAbove = step.canvas ? step.canvas : canvasAbove;
            placed = Keep({step.object, placement, canvasAbove});
            parent = placement;
        }
        return placed;
    }

    // A test is made for every query: its slots stay unmade until used.
    union Slot {
        Slot() {}
        Placed placed;
    };
    Slot slots_[kMostKept];
    Slot spare_;
    std::size_t kept_ = 0;
};

std::vector<Image*> RaycastUi(Scene& scene, Vector2 screen) {
    UiRegistry* registry = UiRegistry::Of(scene);
    if (!registry) return {};
    std::vector<Hit> hits;
    UiHitTest test;
    for (const Ref<Image>& image : registry->images())
        if (const Canvas* canvas = test.Catching(*image, screen))
            hits.push_back({image.get(), canvas->sortingOrder(), HierarchyPath(image->gameObject())});
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.path > b.path;
    });
    std::vector<Image*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.image);
    return out;
}

bool AnyUiHit(Scene& scene, Vector2 screen) {
    UiRegistry* registry = UiRegistry::Of(scene);
    if (!registry) return false;
    UiHitTest test;
    for (const Ref<Image>& image : registry->images())
        if (test.Catching(*image, screen)) return true;
    return false;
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
