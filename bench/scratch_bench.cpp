// One brush stamp on a 256 x 256 mask against one on a 2048 x 2048 mask: the
// per-stamp time should be about the same, since a stamp touches only the
// pixels under the brush and carries the worked-off count with it. Reading the
// progress should cost the same tiny amount on both.

#include <benchmark/benchmark.h>

#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"

namespace {

engine::ScratchMask& MakeMask(engine::Scene& scene, int side) {
    auto& o = scene.CreateObject("Mask");
    o.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create("dirt", {0, 0, float(side), float(side)}, 100));
    auto& mask = o.AddComponent<engine::ScratchMask>();
    mask.SetInputEnabled(false);
    mask.SetBrushRadius(16);
    mask.progressChanged.AddCallable([](float p) { benchmark::DoNotOptimize(p); }).Release();
    mask.Initialize();
    return mask;
}

void BM_Stamp(benchmark::State& state) {
    engine::Scene scene;
    const int side = static_cast<int>(state.range(0));
    engine::ScratchMask& mask = MakeMask(scene, side);
    const engine::Vector2 centre(side * 0.5f, side * 0.5f);
    bool erase = true;
    for (auto _ : state) {
        // Alternating modes on one spot makes every stamp change every pixel
        // under the brush, the most work a stamp can do.
        mask.SetMode(erase ? engine::ScratchMode::Erase : engine::ScratchMode::Restore);
        mask.ScratchHole(centre);
        mask.EndStroke();
        erase = !erase;
    }
    benchmark::DoNotOptimize(mask.progress());
    state.counters["side"] = side;
}

void BM_ReadProgress(benchmark::State& state) {
    engine::Scene scene;
    const int side = static_cast<int>(state.range(0));
    engine::ScratchMask& mask = MakeMask(scene, side);
    mask.ScratchHole({side * 0.5f, side * 0.5f});
    for (auto _ : state) benchmark::DoNotOptimize(mask.progress());
    state.counters["side"] = side;
}

BENCHMARK(BM_Stamp)->Arg(256)->Arg(2048);
BENCHMARK(BM_ReadProgress)->Arg(256)->Arg(2048);

}  // namespace

BENCHMARK_MAIN();
