#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/tools/tyre_rig_relay.hpp"

class TyreChnageBus;

// The bus tyre rig's relay: its sounds go through the sound manager (silent
// with sound off), the tyre is switched on as it is pulled out and off as it
// is pushed back in, and removeCarTyre takes the next step of the bus tyre
// change. Whatever is not set is skipped.
class AnimationEventsBus : public TyreRigRelay {
public:
    engine::Ref<TyreChnageBus> tyreChanger;
    engine::Hook<> onAnimComplete;  // never raised by this relay
    engine::Ref<engine::GameObject> _TyreChange;

    void PullTyreOut() override;
    void PushTyreIn() override;
    void removeCarTyre() override;

protected:
    void Sound(const engine::AudioClip& clip) override;
};
