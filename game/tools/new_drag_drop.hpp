#pragma once

#include "engine/core/component.hpp"
#include "engine/core/notifier.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/pointer_handlers.hpp"

// A tool the player drags by its collider (seen by a camera's
// ColliderRaycaster), or, in distance mode, rubs sideways without moving it.
//
// The press is the event system's pointer-down on this object; "every frame
// while the press lasts" is this component's own per-frame step from then
// until the matching pointer-up, which is the release. A press that begins
// over UI is ignored, and so is its release. Switching the tool off (hiding
// it, ending its task) ends the press there: nothing is dragged any more, the
// distance mode is disarmed, and no OnDrop comes.
//
// World points come from the main camera, on the z = 0 plane; without one
// nothing moves.
class NewDragDrop : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
public:
    static constexpr float kStopDelaySeconds = 0.75f;

    // The tool follows the pointer; SprayOnDrag reads it.
    bool IsDragging = false;
    // Distance mode: the tool stays, and each sideways stroke of at least
    // valueDistance world units within one frame raises OnDragDistance.
    bool UseDragDistance = false;
    float valueDistance = 0.1f;
    // Added to the pointer's world point while dragging; its z to the tool's depth.
    engine::Vector3 offset;
    engine::Notifier<> OnDragDistance;
    engine::Notifier<> OnDrop;
    engine::Notifier<> OnDrag;
    engine::Vector2 dragStartPosition;
    bool canDragDistance = false;

    NewDragDrop();

    // Stops a drag and switches the collider, so the tool can or cannot be taken again.
    void SetCanDrag(bool canDrag);
    // Stops a drag and keeps the tool from being dragged for the next 0.75 s of game time.
    void StopDelayDrag();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    bool held_ = false;
    bool warnedNoCamera_ = false;
};
