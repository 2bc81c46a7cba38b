#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/z_tool.hpp"

namespace Quillon::Velvane::BusLevel {

// Declared for the bus's content: its steps and operations do nothing. Only
// the base first-update step starts it, and nothing ends it.
class FoamRinsing : public zTask {
public:
    engine::Ref<engine::GameObject> toolCamera;
    engine::Ref<zTool> waterGun;
    engine::Ref<engine::GameObject> waterParticles;
    engine::Ref<engine::Animator> newsPaper;
    engine::Sprite rustedFixed;
    engine::Vector3 _mousePosition;

    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void CompleteTask() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
};

}  // namespace Quillon::Velvane::BusLevel
