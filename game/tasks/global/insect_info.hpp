#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/sprite_renderer.hpp"

// One insect on the vehicle. When the spray's collider (tagged
// "CollisionObject") first touches it, it stops its animation, drops 2 units
// while it fades out over 0.5 s, is removed, and raises OnInsectRemoved
// (authored wiring counts it on the task). The fall runs on the insect; a
// falling insect ignores every further contact.
class InsectInfo : public engine::Component {
public:
    engine::Hook<> OnInsectRemoved;
    bool isFalling = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // its own, taken at its first update

    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kFallDistance = 2.0f;
    static constexpr const char* kSprayTag = "CollisionObject";

protected:
    void OnFirstUpdate() override;
    void OnTriggerBegin(engine::Collider2D& other) override;

private:
    engine::Sequence Fall();
};
