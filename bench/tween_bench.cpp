// Cost of the tween pass against the number of running tweens. The per-tween
// figure should stay flat from 100 to 10 000 tweens, and a frame allocates
// nothing: operator new is replaced below to count allocations during the
// measured frames, reported as allocs_per_frame (expected 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/scene.hpp"
#include "engine/tween/tweens.hpp"

// The replacements pair malloc with free; GCC cannot see that through the
// inlined registration code of the benchmark library and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

// A mix of the kinds a stage runs: moves, rotations, scales, blendable
// moves, shakes and value tweens, all looping so none ends while measured.
void MakeTweens(engine::Scene& scene, long count, float& sink) {
    for (long i = 0; i < count; ++i) {
        auto& t = scene.CreateObject("t").transform();
        switch (i % 6) {
            case 0:
                Tweens::Move(t, {1, 2, 0}, 1.0).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Rotate(t, {0, 0, -180}, 0.5)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
                break;
            case 2:
                Tweens::Scale(t, 1.2f, 0.3).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 3:
                Tweens::BlendableLocalMoveBy(t, {0, 0.1f, 0}, 2.0).SetLoops(-1, LoopType::Yoyo);
                break;
            case 4:
                Tweens::ShakePosition(t, 0.5, 0.2f).SetLoops(-1, LoopType::Incremental);
                break;
            default:
                Tweens::Value(0.0f, 1.0f, 0.25, [&sink](float v) { sink += v; }).SetLoops(-1);
                break;
        }
    }
}

void BM_TweenFrame(benchmark::State& state) {
    const long count = state.range(0);
    float sink = 0;
    engine::Scene scene;
    MakeTweens(scene, count, sink);
    for (int i = 0; i < 4; ++i) scene.Step(1.0 / 64);  // every tween started, lists settled
    long frames = 0;
    long during = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        scene.Step(1.0 / 64);
        during += allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["tweens"] = static_cast<double>(count);
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(frames),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(during) / static_cast<double>(frames > 0 ? frames : 1);
}

BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
