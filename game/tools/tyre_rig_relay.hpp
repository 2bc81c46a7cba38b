#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

// What every tyre-change rig's relay answers to: animation events name these
// operations, so each relay registers all of them whether or not it does
// anything with them. The four sound operations play their clip through
// Sound(), which each relay points at its own way of playing; the others do
// nothing unless a relay gives them a meaning.
class TyreRigRelay : public engine::Component {
public:
    engine::AudioClip drillSound;
    engine::AudioClip screwSound;
    engine::AudioClip tyreSound;
    engine::AudioClip tyreWithScrew;

    virtual void PlayDrillSound() { Sound(drillSound); }
    virtual void PlayScrewSound() { Sound(screwSound); }
    virtual void PlayTyreSound() { Sound(tyreSound); }
    virtual void PlayTyreChangeSound() { Sound(tyreWithScrew); }
    virtual void PullTyreOut() {}
    virtual void PushTyreIn() {}
    virtual void removeCarTyre() {}
    virtual void PlayHaptics() {}

protected:
    TyreRigRelay();

    virtual void Sound(const engine::AudioClip& /*clip*/) {}

    // A component the relay expects on its own object; without one the relay
    // says so once and the steps that need it are skipped.
    template <class T>
    T* TakeOwn(const char* what) {
        T* own = GetComponent<T>();
        if (!own) WarnMissing(what);
        return own;
    }
    static void PlayOnce(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip);

private:
    void WarnMissing(const char* what) const;
};
