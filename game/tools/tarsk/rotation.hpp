#pragma once

#include "game/tools/tarsk/mouse_drag_base.hpp"

namespace Tarsk {

// A tool head that spins while pressed: a press sets its world rotation to
// zero and spins it steadily by -180 degrees per `_speed` seconds of game time
// (Linear, incremental loops); a release ends its tweens where they are, so
// the head stops in place. A `_speed` of 0 or less gives no spin (a warning at
// the press).
class Rotation : public MouseDragBase {
public:
    float _speed = 0.1f;  // seconds per half turn

protected:
    void OnDown() override;
    void OnDrag(const engine::Vector3& worldPos) override;
    void OnUp() override;
};

}  // namespace Tarsk
