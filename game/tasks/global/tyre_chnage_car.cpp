/*
 * Supplies the car variant's start step and a camera view computed from the body's current
 * position.
 */
#include "game/tasks/global/tyre_chnage_car.hpp"

#include "engine/math/vector3.hpp"

void TyreChnageCar::PrepareStart() {
    if (engine::GameObject* s = sparkles.get()) s->SetActive(false);
}

void TyreChnageCar::ChangeCameraVew() {
    engine::Camera* camera = mainCamera.get();
    engine::GameObject* body = jeepWithouTyres.get();
    if (!camera || !body) return;
    const engine::Vector3 target = body->transform().position();
    // Moved before LookAt, because the aim depends on where the camera stands; a body at (4, 1, 0)
    // puts it at (4, 3, -5).
    camera->transform().SetPosition(target + engine::Vector3(0, 2, -5));
    camera->transform().LookAt(target);
}
