#pragma once

#include "engine/math/vector3.hpp"
#include "game/tools/tarsk/mouse_drag_base.hpp"

namespace Tarsk {

// A tool that vibrates while pressed. Each enable keeps the local position in
// `_startPos`. A press starts an endless position shake of `_duration` seconds
// per cycle with strength `_strength` on every axis (vibrato 10, randomness 90,
// fading out, full randomness), holding the object at world z 0 after every
// update; a release ends its tweens and puts it back at `_startPos`.
class Shake : public MouseDragBase {
public:
    float _duration = 0.1f;
    float _strength = 0.2f;
    engine::Vector3 _startPos;

protected:
    void OnEnabled() override;
    void OnDown() override;
    void OnDrag(const engine::Vector3& worldPos) override;
    void OnUp() override;
};

}  // namespace Tarsk
