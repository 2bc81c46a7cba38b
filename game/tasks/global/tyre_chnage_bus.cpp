/*
 * Supplies the bus variant's start step, which hides the hint hand, and its fixed camera
 * placement.
 */
#include "game/tasks/global/tyre_chnage_bus.hpp"

void TyreChnageBus::PrepareStart() {
    screwCounter = 0;
    handHoldingSetup(false);
}

void TyreChnageBus::ChangeCameraVew() {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    camera->transform().SetPosition({0, 0, -10});
    camera->SetOrthographicSize(5);
}
