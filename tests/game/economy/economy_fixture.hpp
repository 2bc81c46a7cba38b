#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/fortune_manager.hpp"
#include "game/economy/spin_controller.hpp"
#include "tests/game/economy/economy_support.hpp"

namespace economy_test {

// Launches over one store, each a fresh scene (the next launch of the game),
// with the wall clock set and the economy's Eventon<bool> notices heard.
class Launches : public ::testing::Test {
protected:
    Launches() { Today(2026, 3, 5); }
    ~Launches() override {
        scene.reset();
        engine::WallClock::UseSystem();
    }

    // 10:00 on that local date, in the offset given.
    static void Today(int year, int month, int day, int offsetMinutes = 0) {
        engine::WallClock::Set(
            engine::DateTime::FromLocal(year, month, day, 10, 0, 0, 0, offsetMinutes)->ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(offsetMinutes);
    }

    engine::Scene& NewScene() {
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        return *scene;
    }

    void Run(double seconds, double frame = 1.0 / 64) {
        for (int frames = static_cast<int>(seconds / frame + 0.5); frames > 0; --frames) scene->Step(frame);
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs{store};
    std::unique_ptr<engine::Scene> scene;
    Heard<bool> heard;
};

// A fortune manager with one entry per rate, and, with `slots` of 0 or more,
// a wheel of that many slots one unit apart along x, its marker, texts and
// buttons. Both are switched on once set up, as a template would have them.
struct Wheel {
    Wheel(engine::Scene& scene, std::vector<float> rates, int slots) {
        auto& managerObject = scene.CreateObject("FortuneManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<FortuneManager>();
        for (float rate : rates) manager->rewards.push_back({{}, rate, 10});
        managerObject.SetActive(true);
        if (slots < 0) return;
        auto& wheel = scene.CreateObject("Wheel");
        wheel.SetActive(false);
        spin = &wheel.AddComponent<SpinController>();
        auto& container = wheel.CreateChild("Slots");
        container.transform().SetPosition({0.0f, 2.0f, 0.0f});
        for (int i = 0; i < slots; ++i)
            container.CreateChild("Slot" + std::to_string(i))
                .transform()
                .SetLocalPosition({1.0f * i, 0.0f, 0.0f});
        spin->container = &container;
        marker = &wheel.CreateChild("Marker");
        spin->slotBoder = marker;
        spin->txtCurrentPlayTurn = turns = &wheel.CreateChild("Turns").AddComponent<engine::Text>();
        spin->txtResetTime = reset = &wheel.CreateChild("Reset").AddComponent<engine::Text>();
        spin->btnStart = start = &wheel.CreateChild("Start").AddComponent<engine::Button>();
        spin->btnMoreTurn = more = &wheel.CreateChild("More").AddComponent<engine::Button>();
        spin->btnClose = close = &wheel.CreateChild("Close").AddComponent<engine::Button>();
        wheel.SetActive(true);
    }

    // Where slot `i` lies in the world.
    static engine::Vector3 SlotAt(int i) { return {1.0f * i, 2.0f, 0.0f}; }

    FortuneManager* manager = nullptr;
    SpinController* spin = nullptr;
    engine::GameObject* marker = nullptr;
    engine::Text* turns = nullptr;
    engine::Text* reset = nullptr;
    engine::Button* start = nullptr;
    engine::Button* more = nullptr;
    engine::Button* close = nullptr;
};

}  // namespace economy_test
