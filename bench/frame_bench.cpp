// Cost of one frame against the number of live components. The per-component
// figure should stay flat from 100 to 100 000 objects: the frame loop walks
// compact arrays of what each pass needs, fetches the components that run a
// little ahead, and allocates nothing per component. At 100 000 the objects
// no longer fit in the caches, so that is where a pass that reads each
// component's own memory to decide whether it runs falls behind.

#include <benchmark/benchmark.h>

#include "bench/spinner.hpp"
#include "engine/core/scene.hpp"

namespace {

using bench::Spinner;

void BM_Frame(benchmark::State& state) {
    const auto count = state.range(0);
    engine::Scene scene;
    for (int64_t i = 0; i < count; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
    scene.Step(1.0 / 64);  // start pass out of the way
    for (auto _ : state) scene.Step(1.0 / 64);
    state.counters["components"] = static_cast<double>(count);
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(count) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Frame)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
