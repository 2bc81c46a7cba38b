#include "engine/ui/rect_transform.hpp"

#include <cmath>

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

RectTransform::Placement RectTransform::ParentPlacement(const GameObject& object) {
    for (const GameObject* p = object.parent(); p; p = p->parent())
        if (const RectTransform* r = p->GetComponent<RectTransform>()) return r->Place();
    return {ScreenRectOf(object), Vector2::one()};
}

RectTransform::Placement RectTransform::Place() const {
    if (GetComponent<Canvas>()) return {ScreenRectOf(gameObject()), Vector2::one()};
    const Placement parent = ParentPlacement(gameObject());
    const Vector3 local = transform().localScale();
    // Mirroring does not change the area an element covers, so only magnitudes count.
    const Vector2 scale{parent.scale.x * std::fabs(local.x), parent.scale.y * std::fabs(local.y)};

    // Work in the parent's own units, then carry the result to pixels.
    const Vector2 parentSize = OwnUnits(parent);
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
    if (GetComponent<Canvas>()) return ScreenRectOf(gameObject()).size();
    return SizeIn(OwnUnits(ParentPlacement(gameObject())));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = OwnUnits(ParentPlacement(gameObject()));
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
    else
        delta.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
    SetSizeDelta(delta);
}

Vector2 RectTransform::OwnUnits(const Placement& placement) {
    return {placement.scale.x != 0.0f ? placement.rect.width / placement.scale.x : 0.0f,
            placement.scale.y != 0.0f ? placement.rect.height / placement.scale.y : 0.0f};
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
}

Rect RectTransform::screenRect() const {
    return Place().rect;
}

}  // namespace engine
