/*
 * A contact with the spray starts a sequence that moves and fades the insect frame by frame, then
 * destroys its object and raises the hook. isFalling is set as the fall begins and is never
 * cleared, so an insect falls once.
 */
#include "game/tasks/global/insect_info.hpp"

#include "engine/anim/animation.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider_2d.hpp"

void InsectInfo::OnFirstUpdate() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void InsectInfo::OnTriggerBegin(engine::Collider2D& other) {
    if (isFalling || !other.gameObject().CompareTag(kSprayTag)) return;
    StartSequence(Fall());
}

engine::Sequence InsectInfo::Fall() {
    isFalling = true;
    // An animation left running could write over the position or colour set below.
    if (engine::Animation* animation = GetComponent<engine::Animation>()) animation->SetEnabled(false);
    // Contacts come in the fixed steps, before the frame's first updates: an
    // insect touched in its very first frame has not taken its renderer yet.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    const engine::SpriteRenderer* renderer = spriteRenderer.get();
    const engine::Color colour = renderer ? renderer->color() : engine::Color::white();
    const engine::Vector3 position = transform().position();
    const engine::Vector3 from{position.x, position.y, 0.0f};
    const engine::Vector3 to{position.x, position.y - kFallDistance, 0.0f};
    float elapsed = 0.0f;
    while (elapsed < kFallSeconds) {
        elapsed += engine::Time::deltaTime();
        // The clamp makes the last step land exactly, however long the frame: from y = 3, 0.25 s
        // gives t = 0.5, y = 2 and alpha 0.5, while 0.6 s gives t = 1, y = 1 and alpha 0.
        const float t = engine::Mathf::Clamp01(elapsed / kFallSeconds);
        transform().SetPosition(engine::Vector3::Lerp(from, to, t));
        if (engine::SpriteRenderer* r = spriteRenderer.get()) r->SetColor(colour.WithAlpha(1.0f - t));
        co_await engine::Wait::NextFrame();
    }
    engine::Destroy(gameObject());
    OnInsectRemoved.Invoke();
}
