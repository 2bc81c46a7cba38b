/*
 * Makes a dragged tool scratch a mask at the tool's tip and mirrors the mask's progress on the
 * progress bar. Enabling connects it to the mask and finds the mask's controller, which supplies
 * mode and threshold. A drag moves the tool and scratches; the mask's progress comes back through
 * the listener until a disable drops it.
 */
#include "game/tools/tarsk/tool_scratch.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/tools/tarsk/scratch_tip.hpp"

namespace Tarsk {

namespace {

const engine::Vector3 kSlideInFrom{25, 0, 0};

}  // namespace

float ToolScratch::BarFraction(const ScratchController& controller, float p) {
    if (controller.isRestore) return p <= controller.maxPercent ? 1.0f : 1.0f - p;
    return p >= controller.maxPercent ? 1.0f : p;
}

void ToolScratch::OnEnabled() {
    MouseDragBase::OnEnabled();
    const std::string self = "Tarsk::ToolScratch \"" + gameObject().name() + "\": ";
    // Cleared first, so a mask removed since the last enable leaves no old controller behind.
    _scratchController = nullptr;
    if (engine::ScratchMask* mask = _scratchCardManager.get()) {
        // With its own input on, the mask would also be scratched under the pointer, not just
        // under the tip.
        mask->SetInputEnabled(false);
        progress_ = mask->progressChanged.Add(*this, &ToolScratch::ProgressOnOnCompleted);
        _scratchController = mask->GetComponent<ScratchController>();
        if (!_scratchController)
            engine::Log::Warning(self + "the mask has no Tarsk::ScratchController; no progress is sent");
    } else {
        engine::Log::Warning(self + "no scratch-off mask; nothing is scratched");
    }
    if (!_pointScratch) engine::Log::Warning(self + "no tip (_pointScratch); nothing is scratched");
    InitProgress(_processIcon);
    SlideIn(kSlideInFrom);
}

void ToolScratch::OnDisabled() {
    progress_.Reset();
    MouseDragBase::OnDisabled();
}

void ToolScratch::OnDown() {
    SetShown(_waterParticles, true);
}

void ToolScratch::OnUp() {
    SetShown(_waterParticles, false);
}

void ToolScratch::OnDrag(const engine::Vector3& worldPos) {
    // Moved before the tip is read, so a tip attached to the tool is already at its new place.
    transform().SetPosition({worldPos.x, worldPos.y, 0.0f});
    engine::ScratchMask* mask = _scratchCardManager.get();
    const engine::GameObject* tip = _pointScratch.get();
    const engine::Camera* camera = _cameraParticle.get();
    if (!mask || !tip || !camera) return;
    ScratchTip::ScratchAt(*mask, camera->WorldToScreenPoint(tip->transform().position()));
}

void ToolScratch::ProgressOnOnCompleted(float progress) {
    if (const ScratchController* controller = _scratchController.get())
        SendProgress(BarFraction(*controller, progress));
}

}  // namespace Tarsk
