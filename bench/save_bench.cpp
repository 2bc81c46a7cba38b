// Saving against not saving, with the store's file in a real folder on disk
// (TMPDIR, else /tmp: it must not be a memory file system, or the disk's
// flushes cost nothing).
//
// - Frames that change the store against frames that do not, on the same
//   scene: the frame hands the table to the writer thread and goes on, so
//   saving puts no frame over 0.1 ms. Both kinds report their frames over
//   0.1 ms per 25 000, their mean and their worst frame.
// - The first demo vehicle played by the autoplay with the store on disk
//   against one in memory: the frames of the play, while the writer thread
//   writes what they save; apart, and taking turns in one benchmark.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/autoplay.hpp"
#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "bench/spinner.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"

namespace {

// A fresh folder under the temporary folder, removed at the end.
class DiskFolder {
public:
    DiskFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~DiskFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The game's chatter is not what is measured.
class Quiet {
public:
    Quiet() : id_(engine::Log::AddSink([](const engine::LogEntry&) {})) {}
    ~Quiet() { engine::Log::RemoveSink(id_); }

private:
    int id_;
};

using bench::Spinner;

// Saving and plain frames take turns on one scene, so that whatever else the
// machine does falls on both alike.
void BM_SaveAndPlainFrames(benchmark::State& state) {
    const Quiet quiet;
    const DiskFolder folder;
    engine::FileKeyValueStore store(folder.path());
    const engine::ScopedPrefs prefs(store);
    // About as many entries as the demo keeps after a few vehicles.
    for (int i = 0; i < 80; ++i) store.SetString("key" + std::to_string(i), "value " + std::to_string(i));
    store.Flush();
    engine::Scene scene;
    for (int i = 0; i < 200; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
    scene.Step(1.0 / 60);

    using Clock = std::chrono::steady_clock;
    struct Tally {
        long frames = 0, over = 0;
        Clock::duration total{}, worst{};
        void Add(Clock::duration took) {
            ++frames;
            total += took;
            worst = std::max(worst, took);
            if (took > std::chrono::microseconds(100)) ++over;
        }
    } saving, plain;
    int frame = 0;
    for (auto _ : state) {
        const bool save = ++frame % 2 == 0;
        const auto start = Clock::now();
        if (save) engine::Prefs::SetInt("frame", frame);
        scene.Step(1.0 / 60);
        (save ? saving : plain).Add(Clock::now() - start);
    }
    store.Flush();
    auto micro = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    for (auto [name, tally] : {std::pair{"saving", &saving}, std::pair{"plain", &plain}}) {
        const double frames = static_cast<double>(std::max(tally->frames, 1L));
        state.counters[std::string(name) + "_over_0.1ms_per_25k"] =
            static_cast<double>(tally->over) * 25000.0 / frames;
        state.counters[std::string(name) + "_mean_us"] = micro(tally->total) / frames;
        state.counters[std::string(name) + "_worst_us"] = micro(tally->worst);
    }
}

// Plays the first vehicle of the demo table to its end, as `restore` does.
void PlayOneVehicle(engine::KeyValueStore& store) {
    const engine::ScopedPrefs prefs(store);
    app::GameScene game(app::DemoVehicles());
    std::ostringstream out;
    app::Trace trace(out, true);
    app::Observer observer(game, trace);
    app::Autoplay player(game);
    for (long frame = 0; observer.vehiclesRestored() < 1 && frame < 100000; ++frame) {
        player.BeforeFrame();
        game.scene.Step(app::GameScene::kFrame);
        observer.AfterFrame();
    }
    benchmark::DoNotOptimize(observer.vehiclesRestored());
}

void BM_AutoplayInMemory(benchmark::State& state) {
    const Quiet quiet;
    for (auto _ : state) {
        engine::MemoryKeyValueStore store;
        PlayOneVehicle(store);
    }
}

// The launch's check before play and its last write wait for the disk by
// design, once each per launch; they are left out, as is opening the store.
void BM_AutoplayOnDisk(benchmark::State& state) {
    const Quiet quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<DiskFolder>();
        auto store = std::make_unique<engine::FileKeyValueStore>(folder->path());
        store->SaveNow();
        state.ResumeTiming();
        PlayOneVehicle(*store);
        state.PauseTiming();
        store.reset();
        folder.reset();
        state.ResumeTiming();
    }
}

// The two plays take turns, each first every other time, so that whatever
// else the machine does falls on both alike; the goal is judged by these.
void BM_AutoplayOnDiskAndInMemory(benchmark::State& state) {
    const Quiet quiet;
    using Clock = std::chrono::steady_clock;
    Clock::duration onDisk{}, inMemory{};
    auto playOnDisk = [&] {
        const DiskFolder folder;
        engine::FileKeyValueStore store(folder.path());
        store.SaveNow();
        const auto start = Clock::now();
        PlayOneVehicle(store);
        onDisk += Clock::now() - start;
    };
    auto playInMemory = [&] {
        engine::MemoryKeyValueStore store;
        const auto start = Clock::now();
        PlayOneVehicle(store);
        inMemory += Clock::now() - start;
    };
    long plays = 0;
    for (auto _ : state) {
        if (++plays % 2 == 0) {
            playOnDisk();
            playInMemory();
        } else {
            playInMemory();
            playOnDisk();
        }
    }
    auto milli = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() /
               static_cast<double>(std::max(plays, 1L));
    };
    state.counters["on_disk_ms"] = milli(onDisk);
    state.counters["in_memory_ms"] = milli(inMemory);
}

BENCHMARK(BM_SaveAndPlainFrames)->Iterations(50000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoplayInMemory)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayOnDisk)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayOnDiskAndInMemory)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
