/*
 * Stacks a group's active children by moving a running top edge down past each one, rewriting
 * their anchors, size and position.
 */
#include "engine/ui/vertical_layout_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void VerticalLayoutGroup::Layout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const Vector2 size = own->size();
    // Positions are relative to the group's centre, where the children's anchors go.
    float top = size.y * 0.5f - padding.top;
    const float centreX = (padding.left - padding.right) * 0.5f;
    bool first = true;
    GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.child(i);
        if (!child.activeSelf()) continue;
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        if (!first) top -= spacing;
        first = false;
        // Read before the anchors change, since the size includes their span; once both anchors
        // meet, sizeDelta alone has to hold it.
        const Vector2 childSize = rect->size();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(childSize);
        const Vector2 pivot = rect->pivot();
        // With top at 50, height 20 and pivot y 0.5, y becomes 40, which puts the upper edge at
        // 50.
        rect->SetAnchoredPosition(
            {centreX + (pivot.x - 0.5f) * childSize.x, top - (1.0f - pivot.y) * childSize.y});
        top -= childSize.y;
    }
}

}  // namespace engine
