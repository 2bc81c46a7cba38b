/*
 * Registers OnAnimCompleteHandle under its name as an operation of the relay.
 */
#include "game/tools/tarsk/animation_events_bus.hpp"

namespace Tarsk {

AnimationEventsBus::AnimationEventsBus() {
    RegisterOperation("OnAnimCompleteHandle", &AnimationEventsBus::OnAnimCompleteHandle);
}

}  // namespace Tarsk
