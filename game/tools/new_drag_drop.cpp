/*
 * Turns a press on the tool into either dragging or sideways rubbing. OnPointerDown sets held_ and
 * arms one of the two, OnUpdate does the work while held_ lasts, and OnPointerUp ends it with
 * OnDrop. Listeners may destroy the tool, so a Ref to itself is checked after each notification
 * before members are used again.
 */
#include "game/tools/new_drag_drop.hpp"

#include <cmath>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/helper.hpp"
#include "game/tasks/global/task_support.hpp"

NewDragDrop::NewDragDrop() {
    RegisterOperation("StopDelayDrag", &NewDragDrop::StopDelayDrag);
}

void NewDragDrop::SetCanDrag(bool canDrag) {
    IsDragging = false;
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(canDrag);
}

void NewDragDrop::StopDelayDrag() {
    IsDragging = false;
    // A tween that moves nothing but keeps clearing the flag after every update,
    // so a press in the meantime drags for at most the frame it lands in.
    engine::Transform& t = transform();
    engine::Tweens::MoveZ(t, t.position().z, kStopDelaySeconds)
        .OnUpdate([self = engine::Ref<NewDragDrop>(this)] {
            if (NewDragDrop* tool = self.get()) tool->IsDragging = false;
        });
}

void NewDragDrop::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    if (Tarsk::Helper::IsPointerOverUIObject()) return;
    const std::optional<engine::Vector3> point = TaskSupport::PointerWorldPoint();
    if (!point) {
        // Warns once per tool. The press is not taken, so held_ stays as it was and no drag starts
        // here.
        if (!warnedNoCamera_)
            engine::Log::Warning("NewDragDrop on \"" + gameObject().name() + "\": no main camera");
        warnedNoCamera_ = true;
        return;
    }
    held_ = true;
    if (UseDragDistance && !IsDragging) {
        dragStartPosition = {point->x, point->y};
        canDragDistance = true;
    } else {
        IsDragging = true;
    }
}

void NewDragDrop::OnUpdate() {
    if (!held_) return;
    const std::optional<engine::Vector3> point = TaskSupport::PointerWorldPoint();
    if (!point) return;
    if (canDragDistance && UseDragDistance) {
        const engine::Ref<NewDragDrop> self(this);
        // The start point moves along every frame, so this measures one frame's step and not the
        // whole stroke. With the default 0.1, a step of 0.12 to either side raises it, while three
        // steps of 0.04 do not.
        if (std::fabs(point->x - dragStartPosition.x) >= valueDistance) OnDragDistance.Raise();
        if (!self) return;
        dragStartPosition = {point->x, point->y};
    }
    if (IsDragging && !UseDragDistance) {
        const engine::Ref<NewDragDrop> self(this);
        OnDrag.Raise();
        // A listener may also have switched the tool off, which clears held_; it must then stay
        // where it is.
        if (!self || !held_) return;
        engine::Transform& t = transform();
        t.SetPosition({point->x + offset.x, point->y + offset.y, t.position().z + offset.z});
    }
}

void NewDragDrop::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    if (!held_) return;
    // Cleared before OnDrop, so listeners already find the press over.
    held_ = false;
    const engine::Ref<NewDragDrop> self(this);
    OnDrop.Raise();
    if (self && !UseDragDistance) IsDragging = false;
}

void NewDragDrop::OnDisabled() {
    // With this cleared, a later pointer-up returns before it can raise OnDrop.
    held_ = false;
    IsDragging = false;
    canDragDistance = false;
}
