/*
 * Tests each press in stages, cheapest first: start-up delay, button and cooldown, then level
 * state and camera, and last the physics query. Only a press that passes them all reaches
 * PerformClick and restarts the cooldown.
 */
#include "game/tools/tap_on_collider.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"

namespace {

constexpr float kDeafSeconds = 0.7f;
constexpr float kDefaultCooldown = 0.75f;

}  // namespace

void TapOnCollider::OnEnabled() {
    colliderComponent = gameObject().GetComponent<engine::Collider2D>();
    // Zero counts as not set. Once filled in it is no longer zero, so later enables neither change
    // nor restart the cooldown here.
    if (cooldown.cooldownTime == 0.0f) {
        cooldown.cooldownTime = kDefaultCooldown;
        cooldown.StartCooldown();
    }
}

void TapOnCollider::OnUpdate() {
    time += engine::Time::deltaTime();
    if (time < kDeafSeconds || !engine::Input::ButtonWentDown(0) || !cooldown.IsReady()) return;
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->isPlay) return;
    CarStage* stage = level->tempStage.get();
    engine::Camera* camera = stage ? stage->_overlayCamera.get() : nullptr;
    // Covers a missing stage as well, because the camera pointer is then null too.
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::pointerPosition());
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y});
    // A press on empty space or on another collider returns before the cooldown starts, so a miss
    // doesn't delay the next tap.
    if (!hit || hit != colliderComponent.get()) return;
    PerformClick();
    cooldown.StartCooldown();
}

void TapOnCollider::PerformClick() {
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateClick();
    onTap.Invoke();
}
