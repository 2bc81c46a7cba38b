/*
 * Turns reported steps into a fill fraction for the gameplay screen's progress bar, which Bar
 * looks up afresh on each use. When the screen or its bar is absent, the call is logged and the
 * display skipped, but the count still advances.
 */
#include "game/tasks/tarsk/tyre_change.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace Tarsk {
namespace {

ProgressBar* Bar(const engine::GameObject& task, const char* step) {
    UIGameplay* gameplay = UIGameplay::Instance();
    ProgressBar* bar = gameplay ? gameplay->progressBar.get() : nullptr;
    if (!bar) engine::Log::Warning("TyreChange \"" + task.name() + "\": no gameplay progress bar to " + step);
    return bar;
}

}  // namespace

TyreChange::TyreChange() {
    RegisterOperation("HandleComplete", &TyreChange::HandleComplete);
}

void TyreChange::OnEnabled() {
    if (_maxCount < 1 && !maxCountWarned_) {
        maxCountWarned_ = true;
        engine::Log::Warning("TyreChange \"" + gameObject().name() + "\": _maxCount " +
                             std::to_string(_maxCount) + " counts as 1");
    }
    if (!_processIcon) return;
    if (ProgressBar* bar = Bar(gameObject(), "open")) bar->Init(_processIcon);
}

// Counts before dividing, so with _maxCount 4 the first call reports 0.25 and the fourth 1.0. Both
// operands are cast to float, since integer division would give 0 until the last step.
void TyreChange::HandleComplete() {
    ++_count;
    const float fraction = static_cast<float>(_count) / static_cast<float>(std::max(1, _maxCount));
    if (ProgressBar* bar = Bar(gameObject(), "fill")) bar->UpdateProgress(fraction);
}

}  // namespace Tarsk
