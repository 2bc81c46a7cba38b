/*
 * Slides and fades a sprite in or out on a timed tween sequence. OnCreated() stores the resting
 * position that both directions measure from; OnEnabled() finds the renderer first, because the
 * FadeIn() it may start needs it. Both fades begin with NewFade(), which kills the previous
 * sequence so that two don't drive the same transform. Without a renderer the movement still runs.
 */
#include "game/tools/fade_in_out.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/audio_manager.hpp"

namespace {

constexpr double kWobbleSeconds = 0.5;
constexpr engine::Vector3 kFadeInWobble{0, 0, 5};
constexpr engine::Vector3 kFadeOutWobble{0, 0, 15};

engine::Tween Wobble(engine::Transform& target, const engine::Vector3& strength) {
    return engine::Tweens::ShakeRotation(target, kWobbleSeconds, strength, 10, 90.0f, false, true);
}

}  // namespace

void FadeInOut::OnCreated() {
    originalPosition = transform().position();
}

void FadeInOut::OnEnabled() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (autoFadeIn) FadeIn();
}

void FadeInOut::OnDisabled() {
    tween.Kill();
    tween = {};
}

engine::TweenSequence FadeInOut::NewFade() {
    fade_.Kill();
    fade_ = engine::Tweens::Sequence();
    fade_.SetTarget(gameObject());
    return fade_;
}

engine::SpriteRenderer* FadeInOut::Renderer() {
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    if (!renderer)
        engine::Log::Warning("FadeInOut on " + gameObject().name() + ": no sprite renderer to fade");
    return renderer;
}

void FadeInOut::PlayClip() const {
    if (!audioClip) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audioClip);
}

void FadeInOut::FadeIn() {
    // Here speed is the length of one leg in time, so a larger value is slower; a negative one
    // counts as zero.
    const double leg = std::max(0.0f, speed);
    engine::Transform& self = transform();
    engine::TweenSequence fade = NewFade();
    // With rest (10, 5) and vector (2, 3) the piece starts at (8, 2), reaches x = 10 in the first
    // leg and y = 5 in the second.
    self.SetPosition({originalPosition.x - vector.x, originalPosition.y - vector.y, originalPosition.z});
    fade.Insert(0, engine::Tweens::MoveX(self, originalPosition.x, leg).SetEase(engine::Ease::InOutSine));
    if (engine::SpriteRenderer* renderer = Renderer()) {
        engine::Color color = renderer->color();
        color.a = 0.0f;
        renderer->SetColor(color);
        fade.Insert(0, engine::Tweens::Fade(*renderer, 1.0f, leg));
    }
    fade.Insert(leg, engine::Tweens::MoveY(self, originalPosition.y, leg).SetEase(engine::Ease::InOutSine));
    // Starts halfway through the second leg: with a leg of 0.4 it runs from 0.6 to 1.1, past the
    // clip at 0.8.
    if (!isReward) fade.Insert(leg * 1.5, Wobble(self, kFadeInWobble));
    // The ref is tested when the callback runs, as the component may be gone by then.
    fade.InsertCallback(leg * 2, [self = engine::Ref<FadeInOut>(this)] {
        if (self) self->PlayClip();
    });
}

void FadeInOut::FadeOut() {
    const double leg = std::max(0.0f, speed);
    engine::Transform& self = transform();
    engine::TweenSequence fade = NewFade();
    PlayClip();
    fade.Insert(0, Wobble(self, kFadeOutWobble));
    fade.Insert(
        0, engine::Tweens::MoveY(self, originalPosition.y - vector.y, leg).SetEase(engine::Ease::InOutSine));
    // With a leg of 1, alpha falls from time 1 to 1.75, so the sprite is invisible before the
    // object switches off at 2.
    if (engine::SpriteRenderer* renderer = Renderer())
        fade.Insert(leg, engine::Tweens::Fade(*renderer, 0.0f, leg * 0.75));
    fade.Insert(
        leg,
        engine::Tweens::MoveX(self, originalPosition.x - vector.x, leg).SetEase(engine::Ease::InOutSine));
    fade.InsertCallback(leg * 2, [self = engine::Ref<FadeInOut>(this)] {
        if (self) self->gameObject().SetActive(false);
    });
}
