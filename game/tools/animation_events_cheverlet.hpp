#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/tasks/global/declared.hpp"
#include "game/tools/tyre_rig_relay.hpp"

// A relay declared for a rig of the declared Cheverlet tyre change: it takes
// every rig event by name and does nothing with any of them.
class AnimationEventsCheverlet : public TyreRigRelay {
public:
    engine::Ref<TyreChnageCheverlet> tyreChanger;
    engine::Hook<> onAnimComplete;
    engine::Ref<engine::GameObject> _TyreChange;
    engine::Ref<engine::AudioSource> audioSource;
};
