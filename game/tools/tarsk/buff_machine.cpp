/*
 * Moves the machine with the finger and counts completed zones. Pressing and dragging affect only
 * sound and position; progress comes solely through HandleComplete.
 */
#include "game/tools/tarsk/buff_machine.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace Tarsk {

namespace {

const engine::Vector3 kSlideInFrom{-25, 0, 0};

}  // namespace

BuffMachine::BuffMachine() {
    RegisterOperation("HandleComplete", &BuffMachine::HandleComplete);
}

void BuffMachine::OnEnabled() {
    MouseDragBase::OnEnabled();
    if (_maxCount <= 0)
        engine::Log::Warning("Tarsk::BuffMachine \"" + gameObject().name() + "\": _maxCount " +
                             std::to_string(_maxCount) + " counted as 1");
    // Taken before the slide begins, so it keeps the placed position and not a point along the
    // slide.
    _startPos = transform().position();
    InitProgress(_processIcon);
    SlideIn(kSlideInFrom);
}

void BuffMachine::OnDown() {
    SetShown(_audio, true);
}

void BuffMachine::OnUp() {
    SetShown(_audio, false);
}

void BuffMachine::OnDrag(const engine::Vector3& worldPos) {
    transform().SetPosition({worldPos.x, worldPos.y, _startPos.z});
}

void BuffMachine::HandleComplete() {
    ++_count;
    const int needed = std::max(1, _maxCount);
    // Listeners run before the bar is updated. With `_maxCount` 3 the bar gets 1/3, 2/3 and 1, and
    // a fourth completion sends 4/3.
    if (_count >= needed) _onCompleted.Invoke();
    SendProgress(static_cast<float>(_count) / static_cast<float>(needed));
}

}  // namespace Tarsk
