#pragma once

#include "engine/core/time.hpp"

// A debounce timer on the game clock. At the exact fire time it is neither
// cooling down nor ready, so a call landing exactly on it is still refused.
class Cooldown {
public:
    float cooldownTime = 0.0f;

    Cooldown() = default;
    explicit Cooldown(float cooldownTime_) : cooldownTime(cooldownTime_) {}

    bool IsCoolingDown() const { return engine::Time::time() < _nextFireTime; }
    bool IsReady() const { return engine::Time::time() > _nextFireTime; }
    void StartCooldown() { _nextFireTime = engine::Time::time() + cooldownTime; }
    void SetMax() { _nextFireTime = engine::Time::time() - 0.5f; }

private:
    float _nextFireTime = 0.0f;
};
