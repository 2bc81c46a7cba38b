#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/level/camera_view.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/z_task.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace tasks_test {

using tools_test::kArmingFrames;

// What must hold after a beat of a task's road.
struct Expect {
    float progress = 0.0f;  // what the stage holds as the task's progress
    int completions = 0;    // onStageCompleted raised so far
    // Probes by name: an authored object's own active flag, or a named check.
    std::vector<std::pair<std::string, bool>> states;
    int plays = -1;  // sounds started so far; -1 leaves them unchecked
};

// One beat: an act (input, a call from authored wiring), then some frames.
struct Beat {
    std::string what;
    std::function<void()> act;
    int frames;
    Expect expect;
};

// A running stage of the first model over the tools' world: the stage is the
// level manager's running stage, and its first task object, switched off as
// templates keep it, is switched on by the stage's first update and starts in
// the frame after. Nothing has stepped yet.
class TaskWorld : public tools_test::ToolWorld {
protected:
    TaskWorld() { NewStage(); }

    // A fresh running stage in place of the last one, for a table of set-ups.
    void NewStage() {
        if (stage) engine::Destroy(stage->gameObject());
        auto& root = scene.CreateObject("Stage");
        stage = &root.AddComponent<CarStage>();
        level->tempStage = stage;
        completions = 0;
        probes.clear();
    }

    template <class T>
    T& AddTask(const std::string& name) {
        auto& object = stage->gameObject().CreateChild(name);
        object.SetActive(false);
        T& task = object.AddComponent<T>();
        if constexpr (requires { task.onStageCompleted; }) CountCompletions(task);
        stage->_tasks.push_back(&task);
        return task;
    }

    // An authored object under `parent`, probed by its name.
    engine::GameObject& Part(engine::GameObject& parent, const std::string& name, bool active = true) {
        auto& object = parent.CreateChild(name);
        object.SetActive(active);
        Probe(name, [&object] { return object.activeSelf(); });
        return object;
    }

    // An audio source whose playing is probed as "sound".
    engine::AudioSource& Sound(engine::GameObject& parent, float seconds) {
        auto& source = parent.CreateChild("sound").AddComponent<engine::AudioSource>();
        source.SetClip(engine::AudioClip::Create("spray", seconds));
        Probe("sound", [&source] { return source.isPlaying(); });
        return source;
    }

    // A scratch-off card object with its mask, as the cards of a task.
    engine::ScratchMask& Card(engine::GameObject& parent, const std::string& name) {
        auto& object = Part(parent, name);
        object.AddComponent<engine::SpriteRenderer>().SetSprite(
            engine::Sprite::Create(name, {0, 0, 20, 20}, 100));
        return object.AddComponent<engine::ScratchMask>();
    }

    // Camera views probed as "view <n>" (the task's current view is n).
    void Views(zTask& task, int count) {
        for (int i = 0; i < count; ++i) {
            auto& view = task.gameObject().CreateChild("view" + std::to_string(i));
            view.transform().SetPosition({static_cast<float>(i + 1), 0, -10});
            task._cameraViews.push_back(&view.AddComponent<CameraView>());
            Probe("view " + std::to_string(i), [&task, i] { return task.currentViewID == i; });
        }
    }

    void Probe(const std::string& name, std::function<bool()> check) { probes[name] = std::move(check); }

    // The authored object at a world point, probed as "<name> at (x, y)".
    void ProbeAt(const std::string& name, const engine::GameObject& object, float x, float y) {
        Probe(name + " at (" + Num(x) + ", " + Num(y) + ")", [&object, x, y] {
            const engine::Vector3 p = object.transform().position();
            return std::abs(p.x - x) < 1e-4f && std::abs(p.y - y) < 1e-4f && p.z == 0.0f;
        });
    }

    // Counts onStageCompleted through authored wiring, as a template connects
    // it; AddTask wires every task that has the hook.
    template <class T>
    void CountCompletions(T& task) {
        task.onStageCompleted.AddAuthored([this] { ++completions; });
    }

    void Play(const std::vector<Beat>& road) {
        for (const Beat& beat : road) {
            SCOPED_TRACE(beat.what);
            if (beat.act) beat.act();
            Frames(beat.frames);
            EXPECT_NEAR(stage->progressTask, beat.expect.progress, 1e-6f);
            EXPECT_EQ(completions, beat.expect.completions);
            for (const auto& [name, expected] : beat.expect.states) {
                auto probe = probes.find(name);
                ASSERT_NE(probe, probes.end()) << "no probe " << name;
                EXPECT_EQ(probe->second(), expected) << name;
            }
            if (beat.expect.plays >= 0) {
                EXPECT_EQ(static_cast<int>(engine::AudioLog::Of(scene).plays().size()), beat.expect.plays);
            }
        }
    }

    // Pointer script at world points.
    std::function<void()> Press(float x, float y) {
        return [=, this] { input().Press(ScreenOf(x, y)); };
    }
    std::function<void()> MoveTo(float x, float y) {
        return [=, this] { input().Move(ScreenOf(x, y)); };
    }
    std::function<void()> Release() {
        return [this] { input().Release(input().pointerPosition()); };
    }
    std::function<void()> PlayOn(bool on) {
        return [=, this] { level->isPlay = on; };
    }
    static std::function<void()> SwitchOffAndOn(zTask& task) {
        return [&task] {
            task.gameObject().SetActive(false);
            task.gameObject().SetActive(true);
        };
    }

    CarStage* stage = nullptr;
    int completions = 0;
    std::map<std::string, std::function<bool()>> probes;

private:
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

}  // namespace tasks_test
