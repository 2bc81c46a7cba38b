/*
 * Registers the shared operation names and supplies the null-checked playback and the warning that
 * derived relays build on.
 */
#include "game/tools/tyre_rig_relay.hpp"

#include "engine/core/log.hpp"

// The operations are virtual, so a call through these base-class member pointers reaches the
// derived relay's override.
TyreRigRelay::TyreRigRelay() {
    RegisterOperation("PlayDrillSound", &TyreRigRelay::PlayDrillSound);
    RegisterOperation("PlayScrewSound", &TyreRigRelay::PlayScrewSound);
    RegisterOperation("PlayTyreSound", &TyreRigRelay::PlayTyreSound);
    RegisterOperation("PlayTyreChangeSound", &TyreRigRelay::PlayTyreChangeSound);
    RegisterOperation("PullTyreOut", &TyreRigRelay::PullTyreOut);
    RegisterOperation("PushTyreIn", &TyreRigRelay::PushTyreIn);
    RegisterOperation("removeCarTyre", &TyreRigRelay::removeCarTyre);
    RegisterOperation("PlayHaptics", &TyreRigRelay::PlayHaptics);
}

// A missing source or an empty clip plays nothing, so relays can pass optional fields straight in.
void TyreRigRelay::PlayOnce(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip) {
    if (engine::AudioSource* s = source.get(); s && clip) s->PlayOneShot(clip);
}

void TyreRigRelay::WarnMissing(const char* what) const {
    engine::Log::Warning("tyre rig \"" + gameObject().name() + "\" has no " + what +
                         " on its own object; the steps that need it are skipped");
}
