#pragma once

#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/tools/tarsk/mouse_drag_base.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"

namespace Tarsk {

// A tool that scratches several scratch-off masks at once under its tip.
// Each enable, when it has masks, registers anew the Tarsk::ScratchController
// of every mask that counts (`isApplyProcess`); a mask whose controller does
// not count, or that has none, is listened to but not registered, and the
// masks after it are taken as usual. Every mask's own pointer input is
// switched off and its progress listened to until disable. Then, with or
// without masks, the bar opens with `_processIcon` and the tool slides in
// from 25 units to its right over 0.5 s. `_audio` and `_vfx` are on while
// pressed.
//
// Progress of any listened mask sends the mean `curProcess` of the registered
// controllers (1 minus it when the first is in restore mode); with none
// registered nothing is sent. Next(), wired once per completed mask, counts;
// from the number of registered controllers on (at once with none) it raises
// `_onCompleted` and sends 1, again at every later call. `_count` is never reset.
class ToolScratchMultiple : public MouseDragBase {
public:
    engine::Sprite _processIcon;  // optional
    std::vector<engine::Ref<engine::ScratchMask>> _scratchCardManagers;
    engine::Ref<engine::GameObject> _pointScratch;
    engine::Ref<engine::GameObject> _audio;  // optional
    engine::Ref<engine::GameObject> _vfx;    // optional
    engine::Hook<> _onCompleted;
    std::vector<engine::Ref<ScratchController>> _scratchControllers;
    int _count = 0;

    ToolScratchMultiple();

    void Next();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDown() override;
    void OnDrag(const engine::Vector3& worldPos) override;
    void OnUp() override;

private:
    void ProgressOnOnCompleted(float progress);

    std::vector<engine::Connection> progress_;
};

}  // namespace Tarsk
