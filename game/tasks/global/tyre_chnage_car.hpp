#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/tasks/global/tyre_change_task.hpp"
#include "game/tools/waypoint_lifter.hpp"

// The car's wheel change: `sparkles` go off at every start, and completing
// sends the lift back.
class TyreChnageCar : public TyreChangeTask {
public:
    engine::Ref<engine::GameObject> jeepWithouTyres;  // the car body the view frames
    engine::Ref<engine::Animator> oldTyreAnimator;
    engine::Ref<CarLifter> handler;  // optional
    engine::Ref<engine::GameObject> tyreRim;
    engine::Ref<engine::GameObject> sparkles;  // optional

    // The camera 2 above and 5 in front of the car body, looking at it.
    void ChangeCameraVew();

protected:
    WaypointLifter* Lifter() const override { return handler.get(); }
    void PrepareStart() override;
    bool LowersLifterOnCompletion() const override { return true; }
};
