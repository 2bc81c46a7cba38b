/*
 * Ties a particle object to a tool's use and end-of-use events through two held connections.
 * HoldGun sets the resting state and leaves those connections alone.
 */
#include "game/tasks/global/water_jet.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/tasks/global/task_support.hpp"

void WaterJet::Connect(const engine::Ref<zTool>& gun, const engine::Ref<engine::GameObject>& particles,
                       std::string_view task) {
    // Comes before the gun check, so a call without a gun still releases the previous pair.
    Disconnect();
    zTool* tool = gun.get();
    if (!tool) {
        engine::Log::Warning(std::string(task) + ": no water gun; the jet will not show");
        return;
    }
    // Each handler holds its own copy of the reference and does not depend on the caller's
    // argument staying alive.
    used_ = tool->OnToolUsed.AddCallable([particles] { TaskSupport::SetActive(particles, true); });
    usedEnd_ = tool->OnToolUsedEnd.AddCallable([particles] { TaskSupport::SetActive(particles, false); });
}

void WaterJet::Disconnect() {
    used_.Reset();
    usedEnd_.Reset();
}

void WaterJet::HoldGun(const engine::Ref<zTool>& gun, const engine::Ref<engine::GameObject>& particles,
                       bool inHand) {
    TaskSupport::SetActive(particles, false);
    if (zTool* tool = gun.get()) tool->gameObject().SetActive(inHand);
}
