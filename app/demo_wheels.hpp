#pragma once

class CarStage;

namespace engine {
class GameObject;
}

namespace app {

// The wheel changes of the demo vehicles, one task each, built into a stage as
// its other tasks are (the stage frame with its outside set-up and overlay
// camera already in place).
//
// The pickup's: its lifter comes on as the task starts; each tap on the wheel
// takes the next step, and the wheel rig's states sound the drill and the
// screws, click, and let the old tyre fall. Its camera view is not wired.
void PickupWheelsTask(engine::GameObject& root, CarStage& stage);

// The bus's: a tap on the wheel starts the unscrewing, and from there each of
// the rig's states ends by taking the next step itself; the view is set as the
// task starts.
void BusWheelsTask(engine::GameObject& root, CarStage& stage);

}  // namespace app
