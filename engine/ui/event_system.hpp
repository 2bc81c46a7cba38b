#pragma once

// The UI event system: the scene's first active and enabled EventSystem turns
// the primary pointer into events for the UI elements under it. It works in the
// input stage, right after the input is sampled and before any per-frame step,
// replaying the frame's pointer changes in order, so a press and a release in
// one frame make a full click.
//
// - Press: the topmost hit image (see ui_raycast.hpp) gives the hit object;
//   with no image hit, the first collider seen by a ColliderRaycaster does.
//   OnPointerDown goes to the first object from the hit object up through its
//   parents that handles it; when none does, the press goes to the first that
//   handles clicks. The first object up the chain that handles OnDrag becomes
//   the drag target.
// - Move while pressed: once the pointer is at least pixelDragThreshold pixels
//   from where the press began, OnBeginDrag and then OnDrag go to the drag
//   target, and OnDrag on every later move. When the drag target is not the
//   pressed object, the pressed object gets OnPointerUp at once and no click.
// - Release: OnPointerUp goes to the pressed object wherever the pointer is
//   now; OnPointerClick follows when the first click handler up the chain from
//   the object under the pointer is the pressed object; OnEndDrag ends a drag.
// Events reach active and enabled components only; an object destroyed or
// switched off on the way simply receives nothing more.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

class GameObject;
class Image;
struct PointerEventData;

class EventSystem : public Component {
public:
    // The current scene's event system, if any.
    static EventSystem* current();

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Whether the pointer (the primary touch on touch screens) is over any image
    // that catches the pointer; colliders never count.
    bool IsPointerOverUI() const;
    // Every image that catches the pointer at the point, topmost first.
    std::vector<Image*> RaycastAll(Vector2 screen) const;

    GameObject* pressedObject() const { return press_.get(); }
    bool isDragging() const { return dragging_; }

    // Replays one frame's pointer changes; the input stage calls it.
    void Process(const std::vector<PointerChange>& changes);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Down(Vector2 at);
    void Moved(Vector2 at);
    void Up(Vector2 at);
    GameObject* HitObject(Vector2 at) const;
    PointerEventData Data(Vector2 at, GameObject* hit) const;
    void Reset();

    float dragThreshold_ = 10.0f;
    bool enlisted_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    Ref<GameObject> press_;
    Ref<GameObject> drag_;
};

}  // namespace engine
