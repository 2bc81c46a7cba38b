#pragma once

// What the UI event system tells the components of the object it hit. A
// component takes part by also deriving from one or more of these:
//
//   class Piece : public engine::Component, public engine::DragHandler {
//       void OnDrag(const engine::PointerEventData& e) override { ... }
//   };
//
// Only active and enabled components receive events.

#include "engine/math/vector2.hpp"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;       // where the pointer is now (screen pixels)
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // movement since the previous event of this press
    bool dragging = false;
    GameObject* pressed = nullptr;  // the object the press went to, if any
    GameObject* hit = nullptr;      // the topmost element under the pointer, if any
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& e) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& e) = 0;

protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& e) = 0;

protected:
    ~PointerClickHandler() = default;
};

class BeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& e) = 0;

protected:
    ~BeginDragHandler() = default;
};

class DragHandler {
public:
    virtual void OnDrag(const PointerEventData& e) = 0;

protected:
    ~DragHandler() = default;
};

class EndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& e) = 0;

protected:
    ~EndDragHandler() = default;
};

}  // namespace engine
