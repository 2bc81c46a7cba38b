/*
 * Moves a piece by pointer in three steps: the press records depth and offset, each drag event
 * rebuilds the target position from them, and the release or a disable restores gravity. A drag
 * relies on the values of the press before it. Clamp markers are tested before gravity or position
 * changes.
 */
#include "game/tools/drag_object.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace {

using Kind = DragObject::DRAG_OBJECT_KIND;

bool Blocks(Kind kind, const engine::Vector3& pointer, const engine::Vector3& marker) {
    switch (kind) {
        case Kind::LEFT:
            return pointer.x <= marker.x;
        case Kind::RIGHT:
            return pointer.x >= marker.x;
        case Kind::TOP:
            return pointer.y >= marker.y;
        case Kind::BOT:
            return pointer.y <= marker.y;
        case Kind::DYNAMIC:
        case Kind::DIRECTION:
            return false;
    }
    return false;
}

engine::Vector3 PointerAtDepth(const engine::Camera& camera, float depth) {
    const engine::Vector3 pointer = engine::Input::pointerPosition();
    return camera.ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

}  // namespace

engine::Rigidbody2D* DragObject::Body() {
    if (!mBody) mBody = GetComponent<engine::Rigidbody2D>();
    return mBody.get();
}

void DragObject::OnEnabled() {
    engine::Transform& t = transform();
    startPosition = t.position();
    t.SetPosition(startPosition);
    startRotation = t.rotation();
    // Must be read before a drag zeroes the scale, since GiveGravityBack() writes this value back.
    if (engine::Rigidbody2D* body = Body()) gravity = body->gravityScale();
}

void DragObject::OnDisabled() {
    // No release comes to a switched-off piece: without this its next enable
    // would take the drag's zero gravity for its own.
    if (held_) GiveGravityBack();
}

engine::Camera* DragObject::MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera && !warnedNoCamera_) {
        warnedNoCamera_ = true;
        engine::Log::Warning("DragObject on \"" + gameObject().name() +
                             "\": no main camera; the piece stays");
    }
    return camera;
}

void DragObject::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    held_ = true;
    const engine::Camera* camera = MainCamera();
    if (!camera) return;
    const engine::Vector3 position = transform().position();
    screenPoint = camera->WorldToScreenPoint(position);
    // Keeps the grip point: a piece at x = 5 pressed at x = 4 gets offset 1, so a pointer at 7
    // puts it at 8 instead of pulling its origin to the finger.
    offset = position - PointerAtDepth(*camera, screenPoint.z);
}

void DragObject::OnDrag(const engine::PointerEventData& /*eventData*/) {
    const engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::Transform& t = transform();
    const engine::Vector3 pointer = PointerAtDepth(*camera, 0.0f);
    t.SetRotation(startRotation);
    // A blocked pointer skips the whole move on both axes, so the piece stays where the last
    // accepted event left it.
    if (IsClamped(pointer)) return;
    if (engine::Rigidbody2D* body = Body()) body->SetGravityScale(0.0f);
    const engine::Vector3 to = PointerAtDepth(*camera, screenPoint.z) + offset;
    const engine::Vector3 at = t.position();
    switch (kind) {
        case Kind::DYNAMIC:
            t.SetPosition({to.x, to.y, 0.0f});
            break;
        case Kind::LEFT:
        case Kind::RIGHT:
            // LEFT and RIGHT both allow travel either way along x; the side matters only for a
            // clamper.
            t.SetPosition({to.x, at.y, 0.0f});
            break;
        case Kind::TOP:
        case Kind::BOT:
            t.SetPosition({at.x, to.y, 0.0f});
            break;
        case Kind::DIRECTION:
            break;
    }
}

void DragObject::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    GiveGravityBack();
}

void DragObject::GiveGravityBack() {
    held_ = false;
    if (engine::Rigidbody2D* body = Body()) body->SetGravityScale(gravity);
}

bool DragObject::IsClamped(const engine::Vector3& pointer) const {
    for (const DragClamper& entry : clampers) {
        const engine::GameObject* marker = entry.clamper.get();
        // An unset or inactive marker is passed over, and one blocking marker is enough.
        if (marker && marker->activeInHierarchy() &&
            Blocks(entry.kind, pointer, marker->transform().position()))
            return true;
    }
    return false;
}
