#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "game/tools/tarsk/mouse_drag_base.hpp"

namespace Tarsk {

// A buffing machine dragged over buffing zones (Tarsk::ScratchCollision), which
// report each completed zone through HandleComplete. Each enable takes the
// world position into `_startPos`, opens the progress bar with `_processIcon`
// and slides the machine in from 25 units to its left over 0.5 s. A drag puts
// it under the finger at the depth of `_startPos`; `_audio` is on while pressed.
//
// Each completion sends `_count / _maxCount` to the bar and, from `_maxCount`
// on, raises `_onCompleted` (again at every later completion); `_count` is
// never reset. A `_maxCount` of 0 or less counts as 1, with a warning at enable,
// so the bar never gets an infinite fraction.
class BuffMachine : public MouseDragBase {
public:
    engine::Ref<engine::GameObject> _vfx;  // shown while dragged over a zone
    engine::Sprite _processIcon;           // optional
    int _maxCount = 0;
    engine::Ref<engine::GameObject> _audio;
    engine::Hook<> _onCompleted;
    engine::Vector3 _startPos;
    int _count = 0;

    BuffMachine();

    void HandleComplete();

protected:
    void OnEnabled() override;
    void OnDown() override;
    void OnDrag(const engine::Vector3& worldPos) override;
    void OnUp() override;
};

}  // namespace Tarsk
