#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

// A sprite panel that slides in from below-left and out the same way, with a
// wobble and a clip, on game time. Its resting place is its world position
// when it is created; the hidden place is `vector` below-left of it.
//
// With the defaults a fade-in takes 1.5 s: 0.75 s across (fading in), then
// 0.75 s up with a 5° wobble from 1.125 s to 1.625 s unless it is a reward;
// the clip plays when it is up. A fade-out takes 1.5 s too: the clip and a
// 15° wobble at once, 0.75 s down, then 0.75 s back across (gone after
// 0.5625 s of it), and the panel switches itself off. A new fade ends the
// one under way, so the last call wins.
class FadeInOut : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // taken at every enable
    engine::Tween tween;                                 // killed at disable; nothing sets it
    bool autoFadeIn = false;
    engine::Vector2 vector{10.5f, 2.5f};
    float speed = 0.75f;  // seconds of each move
    bool isReward = false;
    engine::AudioClip audioClip;  // optional; through the sound switch
    engine::Vector3 originalPosition;

    void FadeIn();
    void FadeOut();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Ends the fade under way and starts a new, empty one.
    engine::TweenSequence NewFade();
    engine::SpriteRenderer* Renderer();
    void PlayClip() const;

    engine::TweenSequence fade_;
};
