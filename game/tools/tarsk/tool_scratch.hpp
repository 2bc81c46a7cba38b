#pragma once

#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/tools/tarsk/mouse_drag_base.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"

namespace Tarsk {

// A water gun or scraper that scratches one scratch-off mask under its tip.
// Each enable takes the mask's Tarsk::ScratchController (whatever was
// authored), switches the mask's own pointer input off (the tool works it),
// listens to the mask's progress until disable, opens the progress bar with
// `_processIcon` and slides the tool in from 25 units to its right over 0.5 s.
// A drag puts the tool under the finger at z 0 and scratches the mask where
// the tip `_pointScratch` shows, with pressure 1; `_waterParticles` is on
// while pressed.
//
// The bar gets the mask's progress p: erase mode p, or 1 once p reaches the
// controller's `maxPercent`; restore mode 1 - p, or 1 once p is down to
// `maxPercent`. The tool raises nothing itself: the controller's
// onScratchComplete is its completion. Without a mask the tool scratches
// nothing, without a controller it sends no progress (a warning at enable).
class ToolScratch : public MouseDragBase {
public:
    engine::Sprite _processIcon;  // optional
    engine::Ref<engine::GameObject> _pointScratch;
    engine::Ref<engine::GameObject> _waterParticles;
    engine::Ref<engine::ScratchMask> _scratchCardManager;
    engine::Ref<ScratchController> _scratchController;

    // The bar fraction for progress `p` of a mask watched by `controller`.
    static float BarFraction(const ScratchController& controller, float p);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDown() override;
    void OnDrag(const engine::Vector3& worldPos) override;
    void OnUp() override;

private:
    void ProgressOnOnCompleted(float progress);

    engine::Connection progress_;
};

}  // namespace Tarsk
