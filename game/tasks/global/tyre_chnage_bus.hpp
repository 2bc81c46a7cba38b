#pragma once

#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tasks/global/tyre_change_task.hpp"
#include "game/tools/waypoint_lifter.hpp"

// The bus's wheel change. Its end leaves the lift up: the lifter goes back
// only through the step-4 chain, 8.5 s after step 4, while the task is still
// switched on then, also when step 5 came first.
class TyreChnageBus : public TyreChangeTask {
public:
    engine::Ref<BusLifter> handler;  // optional
    engine::Ref<engine::SpriteRenderer> oldTyreShadow;
    engine::Ref<engine::SpriteRenderer> newTyreShadow;
    int screwCounter = 0;

    // The bus's fixed view: the camera at (0, 0, -10) with size 5.
    void ChangeCameraVew();

protected:
    WaypointLifter* Lifter() const override { return handler.get(); }
    void PrepareStart() override;
    bool LowersLifterOnCompletion() const override { return false; }
};
