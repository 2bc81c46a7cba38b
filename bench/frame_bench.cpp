// Cost of one frame against the number of live components. The per-component
// figure should stay flat from 100 to 10 000 objects: the frame loop walks the
// scene's component list once per pass and allocates nothing per component.

#include <benchmark/benchmark.h>

#include "engine/core/scene.hpp"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void OnUpdate() override { angle += 90.0f * engine::Time::deltaTime(); }
};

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

BENCHMARK(BM_Frame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
