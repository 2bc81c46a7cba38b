/*
 * Turns a target transform a little in each update, in proportion to the frame's duration.
 */
#include "game/screens/autorotate.hpp"

#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"

engine::Transform* Autorotate::Trans() const {
    engine::GameObject* object = trans_.get();
    return object ? &object->transform() : nullptr;
}

void Autorotate::SetTrans(engine::Transform* trans) {
    trans_ = trans ? &trans->gameObject() : nullptr;
}

void Autorotate::OnCreated() {
    // This replaces any target set before creation.
    SetTrans(&transform());
}

void Autorotate::OnUpdate() {
    engine::Transform* t = Trans();
    if (!t) return;
    // Scaling by frame time keeps the speed independent of frame rate: 90 degrees per second over
    // 0.02 s turns 1.8 degrees.
    const engine::Quaternion turn = engine::Quaternion::Euler(rotationSpeed * engine::Time::deltaTime());
    if (localSpace)
        t->SetLocalRotation(t->localRotation() * turn);
    else
        t->SetRotation(t->rotation() * turn);
}
