/*
 * Walks the list of items, keeping one enabled at a time, with currentTrashID as the position. A
 * start disables them all and offers the first open one; each CheckCompletion searches on from
 * there, and running off the end of the list leads to CompleteTask. isTaskActive guards both ways
 * into that end.
 */
#include "game/tasks/level2/trash_removal.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/core/extension.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::Level2 {

void TrashRemoval::OnFirstUpdate() {
    StartTask(nullptr);
}

void TrashRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    isTaskActive = true;
    if (displayPanel) TaskSupport::SetActive(trashPanel, true);
    ActivateTrashSequentially();
}

void TrashRemoval::ActivateTrashSequentially() {
    for (const auto& item : _trashes)
        if (Trash* trash = item.get()) trash->SetEnabled(false);
    // An earlier start may have left its delayed end pending; dropping it keeps a repeated start
    // from ending the task twice.
    StopSequence(emptyEnd_);
    currentTrashID = NextToOffer(0);
    if (currentTrashID < static_cast<int>(_trashes.size())) {
        Offer(currentTrashID);
        return;
    }
    if (!warnedEmpty_)
        engine::Log::Warning("TrashRemoval \"" + gameObject().name() + "\": no trash to offer");
    warnedEmpty_ = true;
    // Ending inside the start would reach the stage inside its own task switch,
    // whose debounce would then refuse the completion and stick the stage.
    emptyEnd_ = Extension::StartDelayAction(*this, Trash::kReportDelay, [this] {
        if (isTaskActive) CompleteTask();
    });
}

void TrashRemoval::CheckCompletion() {
    if (!isTaskActive) return;
    // The search goes on after the item on offer: with three items and item 1 unset, the report of
    // item 0 offers item 2, and the next report gives 3, the list's size, which ends the task.
    currentTrashID = NextToOffer(static_cast<std::size_t>(currentTrashID) + 1);
    if (currentTrashID >= static_cast<int>(_trashes.size())) {
        CompleteTask();
        return;
    }
    engine::Log::Info("CheckCompletion");
    Offer(currentTrashID);
}

void TrashRemoval::CompleteTask() {
    isTaskActive = false;
    if (displayPanel) TaskSupport::SetActive(trashPanel, false);
    onStageCompleted.Invoke();
}

int TrashRemoval::NextToOffer(std::size_t from) {
    for (std::size_t i = from; i < _trashes.size(); ++i) {
        const Trash* trash = _trashes[i].get();
        if (trash && !trash->isCompleted) return static_cast<int>(i);
        if (!trash && !warnedUnset_) {
            engine::Log::Warning("TrashRemoval \"" + gameObject().name() + "\": trash item " +
                                 std::to_string(i) + " is not set; counted as cleared");
            warnedUnset_ = true;
        }
    }
    return static_cast<int>(_trashes.size());
}

void TrashRemoval::Offer(int index) {
    // The index must come from NextToOffer and lie below the list's size; that is what guarantees
    // a set item here, as the pointer is not tested.
    Trash* trash = _trashes[static_cast<std::size_t>(index)].get();
    trash->SetEnabled(true);
    trash->StartEffect();
}

}  // namespace Quillon::Velvane::Level2
