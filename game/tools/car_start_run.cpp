/*
 * Bobs a vehicle with a per-frame sequence that writes its position from a stored rest point.
 * TakeRest() must capture that point before the first write, so both the first update and
 * StartShaking() call it.
 */
#include "game/tools/car_start_run.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/random/random.hpp"

void CarStartRun::TakeRest() {
    // A later call must not take a mid-shake position for the rest.
    if (restTaken_) return;
    restTaken_ = true;
    originalPosition = transform().position();
    noiseOffset = engine::Random::Range(0.0f, kMaxNoiseOffset);
}

void CarStartRun::OnFirstUpdate() {
    TakeRest();
}

void CarStartRun::StartShaking() {
    // Two running loops would both write the position, so the old one ends first.
    if (shakeCoroutine.IsRunning()) StopSequence(shakeCoroutine);
    // An inactive vehicle cannot shake (the engine says so below); its rest is
    // taken once it really runs.
    if (gameObject().activeInHierarchy()) TakeRest();
    shakeCoroutine = StartSequence(ShakeCar());
}

void CarStartRun::StopShaking() {
    if (!shakeCoroutine.IsRunning()) return;
    StopSequence(shakeCoroutine);
    transform().SetPosition(originalPosition);
    shakeCoroutine = {};
}

engine::Sequence CarStartRun::ShakeCar() {
    for (;;) {
        const float noise =
            engine::Random::PerlinNoise(engine::Time::time() * shakeSpeed + noiseOffset, 0.0f);
        // Noise from 0 to 1 maps to -1 to 1: 0.5 keeps the rest height, 1 lifts by 0.035 and 0
        // lowers by 0.035. Starting from the rest point keeps the offsets from adding up.
        transform().SetPosition({originalPosition.x, originalPosition.y + shakeAmount * (2.0f * noise - 1.0f),
                                 originalPosition.z});
        co_await engine::Wait::NextFrame();
    }
}
