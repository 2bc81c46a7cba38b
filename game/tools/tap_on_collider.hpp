#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/core/cooldown.hpp"

// Makes its object tappable through the running stage's overlay camera: a press
// on its own collider (not on one lying over it) raises onTap, once the
// component has been alive for a moment and the cooldown allows.
class TapOnCollider : public engine::Component {
public:
    engine::Hook<> onTap;
    engine::Ref<engine::Collider2D> colliderComponent;
    Cooldown cooldown;
    float time = 0.0f;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void PerformClick();
};
