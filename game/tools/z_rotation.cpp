/*
 * Turns the object a little each frame while isRotating is set; enabling or a matching trigger
 * contact sets the flag, and nothing here clears it.
 */
#include "game/tools/z_rotation.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/physics/collider_2d.hpp"

namespace {

constexpr const char* kPlayer = "Player";

}  // namespace

void ZRotation::OnEnabled() {
    if (isAutoEnable) isRotating = true;
}

void ZRotation::OnUpdate() {
    if (!isRotating) return;
    engine::Transform& t = transform();
    // Scaling by frame time keeps the speed independent of frame rate: at 100 degrees per second a
    // 0.02 s frame turns 2 degrees.
    t.SetLocalRotation(t.localRotation() *
                       engine::Quaternion::Euler(0.0f, 0.0f, rotationSpeed * engine::Time::deltaTime()));
}

void ZRotation::OnTriggerBegin(engine::Collider2D& other) {
    if (!isAutoRotate) return;
    const engine::GameObject& object = other.gameObject();
    if (object.CompareTag(kPlayer) || object.layer() == engine::Layers::NameToLayer(kPlayer))
        isRotating = true;
}
