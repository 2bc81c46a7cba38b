#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// Steers its own 2D body at `target`: every frame while `isMove`, the body's
// velocity is `speed` along the line from the object to the target, zero only
// within 1e-5 of it, so a body that overshoots turns back. A trigger contact
// with a collider tagged "Heo" colours the own UI image blue and the other
// one's cyan.
class AutoMove : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float speed = 0.0f;
    bool isMove = false;
    // Taken at every enable.
    engine::Ref<engine::Rigidbody2D> r2d;
    engine::Quaternion rotate;

    void ChangeMove() { isMove = true; }

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnTriggerBegin(engine::Collider2D& other) override;
};
