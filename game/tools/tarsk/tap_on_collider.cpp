/*
 * Polls for a primary press, tests the 2D scene at the pointer and raises onTap when its own
 * object is hit.
 */
#include "game/tools/tarsk/tap_on_collider.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/core/audio_manager.hpp"

namespace Tarsk {

void TapOnCollider::OnEnabled() {
    mainCamera = engine::Camera::main();
}

void TapOnCollider::OnUpdate() {
    if (!engine::Input::ButtonWentDown(0)) return;
    const engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::pointerPosition());
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0}, 0.0f);
    // The objects themselves are compared, so a collider on a child object does not count as a
    // hit.
    if (!hit || &hit.collider->gameObject() != &gameObject()) return;
    PerformClick();
}

void TapOnCollider::PerformClick() {
    // A missing audio manager costs only the click sound; onTap is still raised.
    if (_isClickSound)
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->click);
    onTap.Invoke();
}

}  // namespace Tarsk
