/*
 * Takes each reported part through SetMudPart and ChangeTask to a delayed CompleteTask, which
 * picks the outcome from currentMudPart. The delayed call finds its method by name, so the
 * constructor registers that name.
 */
#include "game/tasks/level2/mud_removal.hpp"

#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::Level2 {

MudRemoval::MudRemoval() {
    RegisterOperation("CompleteTask", &MudRemoval::CompleteTask);
}

void MudRemoval::OnEnabled() {
    StartTask(nullptr);
    jet_.Connect(waterGun, waterParticles, "Level2.MudRemoval");
}

void MudRemoval::OnDisabled() {
    jet_.Disconnect();
}

void MudRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    isTaskActive = true;
    onStageStarted.Invoke();
    WaterJet::HoldGun(waterGun, waterParticles, true);
}

void MudRemoval::SetMudPart(int partID) {
    // Kept in a field because the call by name passes no id; CompleteTask reads whatever value
    // stands when the delay ends.
    currentMudPart = partID;
    ChangeTask(kPartDelay);
}

void MudRemoval::ChangeTask(float delay) {
    isTaskActive = false;
    WaterJet::HoldGun(waterGun, waterParticles, false);
    Invoke("CompleteTask", delay);
}

void MudRemoval::CompleteTask() {
    if (currentMudPart == kTreePart) TaskSupport::SetActive(woodTree, true);
    if (currentMudPart == kLastPart) {
        onStageCompleted.Invoke();
        zTask::OnTaskComplete(0);
    }
    // Reached for the last part too, after the task has been ended.
    NextCameraView();
}

void MudRemoval::CompleteCurrentPart() {
    currentMudPart = -1;
}

bool MudRemoval::IsMudPartCleaned(int /*partID*/) const {
    return false;
}

}  // namespace Quillon::Velvane::Level2
