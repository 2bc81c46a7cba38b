// One brush stamp on a 256 x 256 mask against one on a 2048 x 2048 mask: the
// per-stamp time should be about the same, since a stamp touches only the
// pixels under the brush and carries the worked-off count with it. Reading the
// progress should cost the same tiny amount on both.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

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

// The floor a stamp is judged against: memset of the very rows a radius-16
// disc covers on a 256 x 256 mask, worked out once beforehand.
void BM_MemsetOfTheStampsSpans(benchmark::State& state) {
    constexpr int kSide = 256;
    constexpr double kRadius = 16, kCentre = kSide * 0.5;
    struct Span {
        int offset, length;
    };
    std::vector<Span> spans;
    for (int y = 0; y < kSide; ++y) {
        const double dy = y + 0.5 - kCentre, h2 = kRadius * kRadius - dy * dy;
        if (h2 < 0) continue;
        const double h = std::sqrt(h2);
        const int first = static_cast<int>(std::ceil(kCentre - h - 0.5));
        const int last = static_cast<int>(std::floor(kCentre + h - 0.5));
        if (first <= last) spans.push_back({y * kSide + first, last - first + 1});
    }
    std::vector<unsigned char> cells(kSide * kSide);
    unsigned char value = 1;
    for (auto _ : state) {
        for (const Span& s : spans)
            std::memset(cells.data() + s.offset, value, static_cast<std::size_t>(s.length));
        value ^= 1;
        benchmark::ClobberMemory();
    }
    int pixels = 0;
    for (const Span& s : spans) pixels += s.length;
    state.counters["pixels"] = pixels;
}

BENCHMARK(BM_Stamp)->Arg(256)->Arg(2048);
BENCHMARK(BM_MemsetOfTheStampsSpans);
BENCHMARK(BM_ReadProgress)->Arg(256)->Arg(2048);

}  // namespace

BENCHMARK_MAIN();
