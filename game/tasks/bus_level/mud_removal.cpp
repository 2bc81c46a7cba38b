/*
 * Connects the water jet while enabled and ends the task when the last mud part is reported.
 * ChangeTask and showInterstitial schedule NextTask and ShowAd by name, and both are empty here,
 * so those delays end without effect.
 */
#include "game/tasks/bus_level/mud_removal.hpp"

#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::BusLevel {

MudRemoval::MudRemoval() {
    // These names must match the strings given to Invoke below.
    RegisterOperation("NextTask", &MudRemoval::NextTask);
    RegisterOperation("ShowAd", &MudRemoval::ShowAd);
}

void MudRemoval::OnEnabled() {
    WaterJet::HoldGun(waterGun, waterParticles, false);
    jet_.Connect(waterGun, waterParticles, "BusLevel.MudRemoval");
}

void MudRemoval::OnDisabled() {
    jet_.Disconnect();
}

void MudRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
}

void MudRemoval::WaterGunToggle(bool value) {
    // Switches the gun's whole object, not just its component, so the gun leaves view too.
    if (zTool* gun = waterGun.get()) gun->gameObject().SetActive(value);
}

void MudRemoval::WaterGunParticlesToggle(bool value) {
    TaskSupport::SetActive(waterParticles, value);
}

void MudRemoval::SetMudPart(int partID) {
    if (partID == kLastPart) taskCompletionEvent();
}

void MudRemoval::taskCompletionEvent() {
    // Listeners run before the base is told of the completion.
    onStageCompleted.Invoke();
    zTask::OnTaskComplete(0);
}

void MudRemoval::ChangeTask(float delay) {
    Invoke("NextTask", delay);
}

void MudRemoval::showInterstitial(float delay) {
    Invoke("ShowAd", delay);
}

void MudRemoval::ReplaceBackBumper() {
    TaskSupport::SetActive(cargoBackBumper, true);
}

void MudRemoval::BackRewardedView() {}

void MudRemoval::NextTask() {}

void MudRemoval::ShowAd() {}

}  // namespace Quillon::Velvane::BusLevel
