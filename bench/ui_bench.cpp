// UI placement and hit-testing.
//
// - The screen rectangle of an element at depth 1 against one at depth 8 under
//   its canvas: placement walks the parents once, so the cost grows linearly
//   with depth (it used to double with every level).
// - The pointer-over-UI test the game makes every frame, on the demo's
//   gameplay screen with a task running: the pointer where no image is (so
//   every image is looked at; it is where the vehicle is worked) and over an
//   image.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/autoplay.hpp"
#include "app/game_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace {

void BM_RectTransformDepth(benchmark::State& state) {
    engine::Scene scene;
    engine::Screen::Set(1080, 1920);
    engine::GameObject* parent = &scene.CreateObject("Canvas");
    parent->AddComponent<engine::Canvas>();
    parent->AddComponent<engine::RectTransform>();
    engine::RectTransform* deepest = nullptr;
    for (int64_t level = 0; level < state.range(0); ++level) {
        parent = &parent->CreateChild("level" + std::to_string(level));
        deepest = &parent->AddComponent<engine::RectTransform>();
        deepest->SetAnchorMin({0.1f, 0.1f});
        deepest->SetAnchorMax({0.9f, 0.9f});
        deepest->SetSizeDelta({-4.0f, -4.0f});
        parent->AddComponent<engine::Image>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(deepest->screenRect());
    state.counters["depth"] = static_cast<double>(state.range(0));
}

// The demo launched and played by the autoplay until its first task runs on
// the gameplay screen.
class DemoGameplay {
public:
    DemoGameplay() : quiet_(engine::Log::AddSink([](const engine::LogEntry&) {})) {
        engine::Prefs::Use(store_);
        game_ = std::make_unique<app::GameScene>(app::DemoVehicles());
        app::Autoplay player(*game_);
        // The Pickup's first task is under way 3 s in (see the sample trace).
        for (int frame = 0; frame < 200; ++frame) {
            player.BeforeFrame();
            game_->scene.Step(app::GameScene::kFrame);
        }
        input_ = &engine::InputSystem::Of(game_->scene);
    }
    ~DemoGameplay() {
        game_.reset();
        engine::Prefs::Release(store_);
        engine::Log::RemoveSink(quiet_);
    }

    // Moves the pointer, as a frame's input would have it.
    void PointAt(engine::Vector2 at) {
        input_->Move(at);
        game_->scene.Step(app::GameScene::kFrame);
    }
    bool ready() const {
        const UIGameplay* gameplay = UIGameplay::Instance();
        return gameplay && gameplay->gameObject().activeInHierarchy() && engine::EventSystem::current();
    }

private:
    engine::MemoryKeyValueStore store_;
    int quiet_;
    std::unique_ptr<app::GameScene> game_;
    engine::InputSystem* input_ = nullptr;
};

// A screen point where the hit test finds an image, or finds none: the first
// on a grid over the screen, so the choice follows whatever the screen shows.
bool FindPoint(const engine::EventSystem& events, bool overAnImage, engine::Vector2& at, std::string& what) {
    const auto& screen = engine::Screen::Current();
    for (int row = 1; row < 40; ++row)
        for (int column = 1; column < 20; ++column) {
            const engine::Vector2 p{screen.width * column / 20.0f, screen.height * row / 40.0f};
            const std::vector<engine::Image*> hits = events.RaycastAll(p);
            if (hits.empty() == overAnImage) continue;
            at = p;
            what = overAnImage ? "over " + hits.front()->gameObject().name() : "over no image";
            return true;
        }
    return false;
}

void PointerOverUi(benchmark::State& state, bool overAnImage) {
    DemoGameplay demo;
    if (!demo.ready()) {
        state.SkipWithError("the demo is not on its gameplay screen");
        return;
    }
    const engine::EventSystem& events = *engine::EventSystem::current();
    engine::Vector2 at;
    std::string what;
    if (!FindPoint(events, overAnImage, at, what)) {
        state.SkipWithError("no such point on the gameplay screen");
        return;
    }
    demo.PointAt(at);
    if (events.IsPointerOverUI() != overAnImage) {
        state.SkipWithError("the pointer is not where it should be");
        return;
    }
    state.SetLabel(what);
    for (auto _ : state) benchmark::DoNotOptimize(events.IsPointerOverUI());
}

void BM_PointerOverUiMiss(benchmark::State& state) {
    PointerOverUi(state, false);
}

void BM_PointerOverUiHit(benchmark::State& state) {
    PointerOverUi(state, true);
}

BENCHMARK(BM_RectTransformDepth)->Arg(1)->Arg(8)->Repetitions(5);
BENCHMARK(BM_PointerOverUiMiss)->Repetitions(5);
BENCHMARK(BM_PointerOverUiHit)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
