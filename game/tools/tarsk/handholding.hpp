#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/tarsk/mouse_drag_base.hpp"

namespace Tarsk {

// A hint hand that shows the player what to do and steps aside while they do
// it. Each enable completes and ends the tweens of the hand's first child and
// starts it swinging by (-0.8, 0, 0) and back, 1 s each way, without end. A
// press hides the hand and stops the idle clock; a release restarts it from 0;
// after `maxInactivityTime` seconds of game time without a press the hand shows
// again. So it comes back 5 s after the last release, and 5 s after the first
// enable when nobody has pressed. Without a hand that has a child there is no
// hint at all (a warning at enable).
class Handholding : public MouseDragBase {
public:
    engine::Ref<engine::GameObject> hand;
    static constexpr float maxInactivityTime = 5.0f;
    float timeElapsed = 0.0f;
    bool isRunTime = true;

protected:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDown() override;
    void OnDrag(const engine::Vector3& worldPos) override;
    void OnUp() override;

private:
    // The hand, when it can hint: set, with a child that carries its motion.
    engine::GameObject* Hint() const;
};

}  // namespace Tarsk
