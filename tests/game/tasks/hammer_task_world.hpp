#pragma once

#include <algorithm>
#include <string>
#include <variant>

#include "engine/render/particle_system.hpp"
#include "game/core/audio_manager.hpp"
#include "game/tools/hammer.hpp"
#include "tests/game/tasks/task_world.hpp"
#include "tests/game/tools/sound_world.hpp"

namespace tasks_test {

// 1.5 s of 1/64 s frames: one point of a hammer road.
inline constexpr int kPointFrames = 96;

// A running stage with a sound manager, whose switch a test may turn off once
// the manager has read it in the first frame, and counts of what the player
// heard and felt.
class FeedbackTaskWorld : public TaskWorld {
protected:
    FeedbackTaskWorld() : sound(&tools_test::AddAudioManager(scene, true)) {}

    int Haptics() const {
        const auto calls = services.device.Commands();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const auto& call) {
            const auto* haptic = std::get_if<services::HapticPlayed>(&call);
            return haptic && haptic->feedback == services::HapticFeedback::MediumImpact;
        }));
    }

    // Plays of the clip so far.
    int Plays(const std::string& clip) {
        const auto& plays = engine::AudioLog::Of(scene).plays();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&clip](const auto& p) { return p.clip == clip; }));
    }

    AudioManager* sound = nullptr;
};

// The hammer tasks' parts: a task gets a hint hand, a hammer at (5, -3) with
// its swinging head, its points along y = 1 at x = 0, 1, 2 ... and hit
// particles that play only when told to.
class HammerTaskWorld : public FeedbackTaskWorld {
protected:
    template <class T>
    T& AddHammerTask(const std::string& name, int points) {
        T& task = AddTask<T>(name);
        engine::GameObject& object = task.gameObject();
        task.handHolding = &Part(object, "hand");
        engine::GameObject& hammer = Part(object, "hammer");
        hammer.transform().SetPosition({5, -3, 0});
        hammer.AddComponent<Hammer>().rotatingPlier = &hammer.CreateChild("head");
        task.hammerObj = &hammer;
        for (int i = 0; i < points; ++i) {
            auto& point = object.CreateChild("point" + std::to_string(i));
            point.transform().SetPosition({static_cast<float>(i), 1, 0});
            task.hammerMoveTransforms.push_back(&point);
        }
        auto& sparks = object.CreateChild("sparks");
        particles = &sparks.AddComponent<engine::ParticleSystem>();
        particles->SetPlayOnEnable(false);
        task.bonetHitPart = particles;
        return task;
    }

    engine::ParticleSystem* particles = nullptr;
};

}  // namespace tasks_test
