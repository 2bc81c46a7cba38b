#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

#include "engine/core/internal/invoke_runner.hpp"
#include "engine/core/internal/sequence_runner.hpp"

namespace engine {
namespace {

// The clock is plain data that anyone may write; an unusable scale stops game time.
double TimeScaleOrZero(float scale) {
    return scale > 0.0f && std::isfinite(scale) ? scale : 0.0;
}

}  // namespace

void Scene::Step(double realDelta) {
    if (stepping_) {
        Log::Error("Scene::Step called from inside a frame; ignored");
        return;
    }
    if (!(realDelta >= 0.0) || !std::isfinite(realDelta)) {
        Log::Warning("Scene::Step with a negative, infinite or undefined delta; taken as 0");
        realDelta = 0.0;
    }
    MakeCurrent();
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } stepping(stepping_);

    Clock& c = clock_;
    ++c.frameCount;
    c.unscaledDeltaTime = realDelta;
    c.unscaledTime += realDelta;
    c.deltaTime = realDelta * TimeScaleOrZero(c.timeScale);
    c.time += c.deltaTime;

    RunSystems(FrameStage::Input, realDelta);
    mainQueue_.Drain(c.unscaledTime);

    // Fixed steps follow game time, so a time scale of 0 stops physics too. The
    // tolerance keeps steps that do not divide a frame exactly from slipping a step.
    c.fixedAccumulator += c.deltaTime;
    const double fixed = c.fixedDeltaTime;
    while (c.fixedAccumulator + 1e-9 >= fixed) {
        c.fixedAccumulator -= fixed;
        c.fixedTime += fixed;
        RunSystems(FrameStage::FixedStep, fixed);
    }

    StartPass();
    UpdatePass();
    sequences_->Tick();
    invokes_->Tick(c.time);
    RunSystems(FrameStage::Tweens, c.deltaTime);
    RunSystems(FrameStage::Animators, c.deltaTime);
    AfterFramePass();
    DestroyPass();
    RunSystems(FrameStage::StoreFlush, realDelta);

    Compact();
    deadComponents_.clear();
    deadObjects_.clear();
}

void Scene::StartPass() {
    // Components enabled during this pass wait for the next frame's pass.
    startBuffer_.clear();
    std::swap(startBuffer_, startQueue_);
    for (Component* c : startBuffer_) {
        if (!c) continue;
        c->inStartQueue_ = false;
        if (c->live_ && !c->started_ && !c->destroying_) {
            c->started_ = true;
            c->OnFirstUpdate();
        }
    }
    startBuffer_.clear();
}

void Scene::UpdatePass() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->started_ && c->live_) c->OnUpdate();
}

void Scene::AfterFramePass() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && c->started_ && c->live_) c->OnAfterFrame();
}

}  // namespace engine
