/*
 * Drags one tip over several scratch masks and turns their separate states into a single bar
 * value. Enabling gathers controllers and progress connections, dragging scratches each mask at
 * the tip's screen position, and the masks' progress events lead to one averaged SendProgress.
 * Completion runs apart from that: Next() counts its own calls against the number of gathered
 * controllers.
 */
#include "game/tools/tarsk/tool_scratch_multiple.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/tools/tarsk/scratch_tip.hpp"

namespace Tarsk {

namespace {

const engine::Vector3 kSlideInFrom{25, 0, 0};

}  // namespace

ToolScratchMultiple::ToolScratchMultiple() {
    RegisterOperation("Next", &ToolScratchMultiple::Next);
}

void ToolScratchMultiple::OnEnabled() {
    MouseDragBase::OnEnabled();
    const std::string self = "Tarsk::ToolScratchMultiple \"" + gameObject().name() + "\": ";
    if (!_scratchCardManagers.empty()) {
        // Cleared only when there are masks to gather from; with an empty mask list the
        // controllers already in the field stay and still count for Next().
        _scratchControllers.clear();
        for (std::size_t i = 0; i < _scratchCardManagers.size(); ++i) {
            engine::ScratchMask* mask = _scratchCardManagers[i].get();
            if (!mask) {
                engine::Log::Warning(self + "mask " + std::to_string(i) + " is missing; skipped");
                continue;
            }
            mask->SetInputEnabled(false);
            // Connected before the controller lookup, so a mask without a counting controller
            // still triggers a new mean.
            progress_.push_back(
                mask->progressChanged.Add(*this, &ToolScratchMultiple::ProgressOnOnCompleted));
            ScratchController* controller = mask->GetComponent<ScratchController>();
            if (!controller) {
                engine::Log::Warning(self + "mask " + std::to_string(i) +
                                     " has no Tarsk::ScratchController; it is not counted");
                continue;
            }
            // A mask that does not count is left out; the masks after it still count.
            if (controller->isApplyProcess) _scratchControllers.push_back(controller);
        }
    }
    if (!_pointScratch) engine::Log::Warning(self + "no tip (_pointScratch); nothing is scratched");
    InitProgress(_processIcon);
    SlideIn(kSlideInFrom);
}

void ToolScratchMultiple::OnDisabled() {
    progress_.clear();
    MouseDragBase::OnDisabled();
}

void ToolScratchMultiple::OnDown() {
    SetShown(_audio, true);
    SetShown(_vfx, true);
}

void ToolScratchMultiple::OnUp() {
    SetShown(_audio, false);
    SetShown(_vfx, false);
}

void ToolScratchMultiple::OnDrag(const engine::Vector3& worldPos) {
    // Moved first, so that a tip parented to the tool is read below at its new place.
    transform().SetPosition({worldPos.x, worldPos.y, 0.0f});
    const engine::GameObject* tip = _pointScratch.get();
    const engine::Camera* camera = _cameraParticle.get();
    if (!tip || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(tip->transform().position());
    for (const auto& ref : _scratchCardManagers)
        if (engine::ScratchMask* mask = ref.get()) ScratchTip::ScratchAt(*mask, screen);
}

// The event's value covers one mask, so the mean is rebuilt from the controllers: 0.9 and 0.6 give
// 0.75, sent as 0.25 when the first one restores. Controllers that are gone enter neither sum nor
// divisor.
void ToolScratchMultiple::ProgressOnOnCompleted(float /*progress*/) {
    float sum = 0.0f;
    int counted = 0;
    const ScratchController* first = nullptr;
    for (const auto& ref : _scratchControllers)
        if (const ScratchController* controller = ref.get()) {
            if (!first) first = controller;
            sum += controller->curProcess;
            ++counted;
        }
    if (counted == 0) return;
    const float mean = sum / static_cast<float>(counted);
    SendProgress(first->isRestore ? 1.0f - mean : mean);
}

// With two controllers the first call only counts to 1; the second reaches 2 and completes.
void ToolScratchMultiple::Next() {
    ++_count;
    if (_count < static_cast<int>(_scratchControllers.size())) return;
    _onCompleted.Invoke();
    SendProgress(1.0f);
}

}  // namespace Tarsk
