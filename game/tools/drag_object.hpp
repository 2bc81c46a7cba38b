#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

// A piece the player drags with the finger: freely, along one axis or not at
// all, held back by clamp markers. It answers the event system's press, drag
// and release on its own object, so the piece needs something the event system
// hits (a UI image, or a collider seen by a camera's ColliderRaycaster). While
// dragged its body floats without gravity; the release, or switching the piece
// off before one, gives the gravity back.
//
// World points come from the main camera; without one nothing moves.
class DragObject : public engine::Component,
                   public engine::DragHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerDownHandler {
public:
    enum class DRAG_OBJECT_KIND { DYNAMIC = 0, LEFT = 1, RIGHT = 2, TOP = 3, BOT = 4, DIRECTION = 5 };

    // As a clamper, a kind blocks while the pointer is at or beyond the
    // marker's world x (LEFT: left of it, RIGHT: right of it) or y (TOP: above,
    // BOT: below). DYNAMIC and DIRECTION never block.
    struct DragClamper {
        DRAG_OBJECT_KIND kind = DRAG_OBJECT_KIND::DYNAMIC;
        engine::Ref<engine::GameObject> clamper;
    };

    engine::Ref<engine::Rigidbody2D> mBody;
    engine::Ref<engine::RectTransform> mRect;
    // The pose and gravity scale taken at every enable.
    engine::Vector3 startPosition;
    engine::Quaternion startRotation;
    float gravity = 0.0f;
    bool isBlock = false;
    DRAG_OBJECT_KIND kind = DRAG_OBJECT_KIND::DYNAMIC;
    std::vector<DragClamper> clampers;
    bool isMove = true;
    // Taken at the press: the piece's screen point (its z is the depth the drag
    // works at) and the piece's offset from the pointer's world point there.
    engine::Vector3 screenPoint;
    engine::Vector3 offset;

    // The body on the object, cached on first use; may be none.
    engine::Rigidbody2D* Body();

    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Tested at the pointer's point, not the piece's.
    bool IsClamped(const engine::Vector3& pointer) const;
    engine::Camera* MainCamera();
    void GiveGravityBack();

    // A press is under way: its release (or a switch-off) owes the gravity back.
    bool held_ = false;
    bool warnedNoCamera_ = false;
};
