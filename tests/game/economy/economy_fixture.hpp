#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"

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
    std::vector<bool> notices;
    engine::Connection heard =
        Eventon<bool>::EventStatic.AddCallable([this](bool notice) { notices.push_back(notice); });
};

}  // namespace economy_test
