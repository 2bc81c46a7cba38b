#pragma once

#include "engine/render/sprite.hpp"
#include "game/level/car_task.hpp"

namespace Tarsk {

// Counts the finished steps of a tyre change, which other parts of its stage
// report through authored wiring (HandleComplete), and shows the count on the
// gameplay screen's progress bar: switched on with an icon, the task slides
// the bar in with an empty fill; each step reports count / _maxCount, so the
// step that reaches _maxCount fills the bar and slides it out. Steps past
// _maxCount report fractions above 1. The task never stops counting: what
// ends it lies in the wiring.
//
// A _maxCount below 1 would report an infinite fraction; it counts as 1, with
// a warning when the task is switched on.
class TyreChange : public CarTask {
public:
    engine::Sprite _processIcon;  // may be absent: the bar is then not opened
    int _maxCount = 0;
    int _count = 0;

    TyreChange();

    void HandleComplete();

protected:
    void OnEnabled() override;

private:
    bool maxCountWarned_ = false;
};

}  // namespace Tarsk
