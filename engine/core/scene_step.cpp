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

// Asks for a component's first two cache lines: its class's table pointer and
// the fields its step most likely reads.
void Prefetch(const Component* c) {
    const char* bytes = reinterpret_cast<const char*>(c);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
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
    StepPass(Component::kUpdateStep, &Component::OnUpdate);
    sequences_->Tick();
    invokes_->Tick(c.time);
    RunSystems(FrameStage::Tweens, c.deltaTime);
    RunSystems(FrameStage::Animators, c.deltaTime);
    StepPass(Component::kAfterFrameStep, &Component::OnAfterFrame);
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
            MarkStarted(*c);
            c->OnFirstUpdate();
        }
    }
    startBuffer_.clear();
}

void Scene::StepPass(std::uint8_t step, void (Component::*run)()) {
    // The flags are read fresh for each component, as a step may switch off
    // or destroy any other; components added during the pass wait for the
    // next. The ones that run are scattered over the heap, so those a little
    // ahead are fetched while the current one runs.
    constexpr std::size_t kAhead = 32;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n && (steps_[i + kAhead] & step)) Prefetch(components_[i + kAhead]);
        if (steps_[i] & step) (components_[i]->*run)();
    }
}

}  // namespace engine
