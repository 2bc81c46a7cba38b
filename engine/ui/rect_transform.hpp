#pragma once

// The layout of a UI element, a simplified version of anchored layout that is
// enough for hit-testing:
// - The element's parent rectangle is the screen rectangle of the nearest
//   parent object with a RectTransform, or the whole screen when there is none.
//   A RectTransform on a canvas's own object always covers the whole screen.
// - Anchors are fractions of the parent rectangle (both at its centre by
//   default). The element's size is sizeDelta plus the span between its anchors;
//   its pivot (a fraction of its own size, centre by default) sits at the anchor
//   point interpolated by the pivot, moved by anchoredPosition.
// - Local scale (x, y) of the element and of its parents scales offsets and
//   sizes about each pivot (by magnitude: mirroring covers the same area);
//   rotation is ignored, as UI here is never turned.
// With the defaults, an element of size (w, h) on a canvas sits centred at
// screen centre + anchoredPosition.
//
// The object's Transform is independent of this: moving one does not move the
// other.

#include "engine/core/component.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& p) { anchoredPosition_ = p; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& s) { sizeDelta_ = s; }
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& a) { anchorMin_ = a; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& a) { anchorMax_ = a; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& p) { pivot_ = p; }

    // The element's size in its own (unscaled) units.
    Vector2 size() const;
    // Makes the size along one axis `size`, whatever the anchors: sizeDelta on
    // that axis becomes `size` less the anchors' span in the parent; the other
    // axis and the anchors stay as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Where the element lies on the screen, in pixels.
    Rect screenRect() const;

private:
    friend class UiHitTest;

    struct Placement {
        Rect rect;      // screen pixels
        Vector2 scale;  // from own units to pixels
        Vector2 units;  // the rectangle in its element's own (unscaled) units, for the elements below

        Placement(Rect r, Vector2 s);
    };
    // What placement asks of one object: its first rect transform and its
    // first canvas, found in one look at its components.
    struct Level {
        const RectTransform* rect = nullptr;
        const Canvas* canvas = nullptr;
        explicit Level(const GameObject& object);
    };
    static Placement ScreenPlacement(const GameObject& object);
    Placement Place() const;
    // Where the rectangle an element on `object` is placed in lies.
    static Placement ParentPlacement(const GameObject& object);
    Placement PlaceIn(const Placement& parent) const;
    Vector2 SizeIn(Vector2 parentSize) const;

    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
