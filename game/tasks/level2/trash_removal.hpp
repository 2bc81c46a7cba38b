#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/level2/trash.hpp"

namespace Quillon::Velvane::Level2 {

// Trash cleared off the car one item at a time: only the item on offer listens
// for taps (the others' components are off; they stay in view), and each
// item's report (authored wiring to CheckCompletion) offers the next one.
// After the last report the panel goes and onStageCompleted is raised; the
// task never calls the stage itself, its listeners move on.
//
// Keeps the base enable step (start, cameras to the first view) and starts
// once more at its first update. A start offers the first item not yet done.
// An unset item counts as done; a list with nothing to offer ends the task
// 1.15 s after the start, as long as an item's report takes, never inside the
// start itself.
class TrashRemoval : public zTask {
public:
    std::vector<engine::Ref<Trash>> _trashes;
    engine::Ref<engine::GameObject> trashPanel;
    float delayBetweenTrash = 0.5f;  // nothing reads it
    engine::Hook<> onStageCompleted;
    bool displayPanel = false;
    int currentTrashID = 0;  // the item on offer
    bool isTaskActive = false;

    void StartTask(CarStage* stage) override;
    // An item's report: while active, the next item, or the end after the last.
    void CheckCompletion();

protected:
    // Replaces the base start step (no progress set-up): starts again.
    void OnFirstUpdate() override;
    // No disconnecting from the items at destroy: their reports reach this task
    // through authored wiring, which skips a task that is gone.

private:
    void ActivateTrashSequentially();
    void CompleteTask();
    // The first item from `from` on that is set and not done; the list's size
    // when there is none. Warns once per task about unset items.
    int NextToOffer(std::size_t from);
    void Offer(int index);

    engine::SequenceHandle emptyEnd_;
    bool warnedUnset_ = false;
    bool warnedEmpty_ = false;
};

}  // namespace Quillon::Velvane::Level2
