#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace Tarsk {

class BuffMachine;

// One buffing zone with a 2D trigger collider, buffed by a Tarsk::BuffMachine
// (on the touching collider's object or one of its parents) while that machine
// is dragged. The first contact of anything hides `cicle`; the machine's
// `_vfx` shows while it is dragged over the zone.
//
// Each fixed step of contact with a dragged machine adds the step's length
// to `amount`; at `maxAmount` seconds the zone completes, once: the machine's
// HandleComplete, a move by `movePos` (local, 0.5 s, OutQuad) that switches the
// zone off at its end, its sprite fading to alpha 0.25 (0.25 s, OutQuad, after
// 0.25 s), then onCompleted. An undragged machine adds nothing; dragging again
// resumes from the amount so far. The machine's `_vfx` is not hidden when the
// zone goes off under it.
class ScratchCollision : public engine::Component {
public:
    engine::Vector3 movePos;
    engine::Ref<engine::GameObject> cicle;  // optional
    float maxAmount = 0.0f;                 // seconds of buffing
    engine::Hook<> onCompleted;
    float amount = 0.0f;
    bool isCompleted = false;

protected:
    void OnTriggerBegin(engine::Collider2D& other) override;
    void OnTriggerStay(engine::Collider2D& other) override;
    void OnTriggerEnd(engine::Collider2D& other) override;

private:
    void Complete(BuffMachine& machine);
};

}  // namespace Tarsk
