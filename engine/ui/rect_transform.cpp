#include "engine/ui/rect_transform.hpp"

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {

Rect ScreenRectOf(const GameObject& object) {
    Scene* s = object.scene();
    const ScreenState& screen = s ? Screen::Of(*s) : Screen::Current();
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

RectTransform::Level::Level(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount() && !(rect && canvas); ++i) {
        Component& c = object.component(i);
        if (!rect) rect = detail::ComponentAs<RectTransform>(c);
        if (!canvas) canvas = detail::ComponentAs<Canvas>(c);
    }
}

RectTransform::Placement RectTransform::ScreenPlacement(const GameObject& object) {
    return {ScreenRectOf(object), Vector2::one()};
}

RectTransform::Placement RectTransform::ParentPlacement(const GameObject& object) {
    // The rect transforms above, nearest first, up to one on a canvas's object
    // (which covers the screen), gathered in one walk and then placed from the
    // top down: linear in the depth.
    constexpr std::size_t kShallow = 16;
    const RectTransform* shallow[kShallow];
    std::vector<const RectTransform*> deep;
    std::size_t count = 0;
    bool canvasOnTop = false;
    for (const GameObject* p = object.parent(); p && !canvasOnTop; p = p->parent()) {
        const Level level(*p);
        if (!level.rect) continue;
        if (count == kShallow) deep.assign(shallow, shallow + kShallow);
        if (count < kShallow)
            shallow[count] = level.rect;
        else
            deep.push_back(level.rect);
        ++count;
        canvasOnTop = level.canvas != nullptr;
    }
    const RectTransform* const* chain = count <= kShallow ? shallow : deep.data();
    Placement placement = ScreenPlacement(object);
    for (std::size_t i = count - (canvasOnTop ? 1 : 0); i-- > 0;) placement = chain[i]->PlaceIn(placement);
    return placement;
}

RectTransform::Placement RectTransform::Place() const {
    if (Level(gameObject()).canvas) return ScreenPlacement(gameObject());
    return PlaceIn(ParentPlacement(gameObject()));
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Vector3 local = transform().localScale();
    // Mirroring does not change the area an element covers, so only magnitudes count.
    const Vector2 scale{parent.scale.x * std::fabs(local.x), parent.scale.y * std::fabs(local.y)};

    // Work in the parent's own units, then carry the result to pixels.
    const Vector2 parentSize = parent.units;
    const Vector2 own = SizeIn(parentSize);
    const Vector2 anchorPoint{Mathf::LerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x) * parentSize.x,
                              Mathf::LerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y) * parentSize.y};
    const Vector2 pivotAt{parent.rect.x + (anchorPoint.x + anchoredPosition_.x) * parent.scale.x,
                          parent.rect.y + (anchorPoint.y + anchoredPosition_.y) * parent.scale.y};
    const Vector2 pixels{own.x * scale.x, own.y * scale.y};
    Rect rect{pivotAt.x - pivot_.x * pixels.x, pivotAt.y - pivot_.y * pixels.y, pixels.x, pixels.y};
    // A negative size (sizeDelta smaller than the anchor span) covers nothing.
    if (rect.width < 0) rect.width = 0;
    if (rect.height < 0) rect.height = 0;
    return {rect, scale};
}

Vector2 RectTransform::size() const {
    if (Level(gameObject()).canvas) return ScreenRectOf(gameObject()).size();
    return SizeIn(ParentPlacement(gameObject()).units);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentPlacement(gameObject()).units;
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
    else
        delta.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
    SetSizeDelta(delta);
}

// Worked out once per placement rather than by each element placed in it.
RectTransform::Placement::Placement(Rect r, Vector2 s)
    : rect(r), scale(s), units{s.x != 0.0f ? r.width / s.x : 0.0f, s.y != 0.0f ? r.height / s.y : 0.0f} {}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
}

Rect RectTransform::screenRect() const {
    return Place().rect;
}

}  // namespace engine
