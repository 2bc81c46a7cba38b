#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/level/car_task.hpp"

namespace Tarsk {

// Base of the second model's part-swap tasks: ChangeAccessory(id), wired to
// the stage's hooks, starts swap `id` of the class (none here), and every swap
// plays one fixed animation on game time:
//
//   0     the old part plays `clip`, goes to sorting order 999 (for good),
//         wobbles to 2.5 degrees and back three times in 0.6 s and, from
//         0.25 s, sinks by 2 in 0.8 s;
//   1.05  `moveClip`, and it flies to (-20, 6, 0) in 1 s, where it stays on;
//   2.05  the new part is switched on at (-20, 6, 0) at order 999, `moveClip`,
//         flies in 1 s to 2 below its authored place, then rises by 2 in
//         0.8 s while, from 0.25 s, it wobbles to -2.5 degrees and back three
//         times;
//   3.9   it has settled: its own order back, `clip`, then `onComplete`.
//
// Without an old part the swap begins at the new part's arrival and ends after
// 1.85 s. Angles are world angles about z. Without a new part the removal
// still plays and `onComplete` comes where the arrival would begin (a warning).
// Clips play once on `audioSource`, whatever the sound switch says.
class ChangeAccessoryTask : public CarTask {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip moveClip;  // each time a part starts to fly

    ChangeAccessoryTask();

    virtual void ChangeAccessory(int id);

protected:
    void ChangeAccessoryEffect(engine::Ref<engine::GameObject> goOld, engine::Ref<engine::GameObject> goNew,
                               engine::AudioClip clip, std::function<void()> onComplete);

    // True the first time `step` is asked for on this task; later a warning
    // and false. A swap, the door's opening or its closing run twice would
    // strand parts and move them again.
    bool FirstRun(const std::string& step);
    // Once on `audioSource`; a missing source or clip is skipped with a warning.
    void PlayOnce(const engine::AudioClip& clip, const char* what);
    // "Tarsk::<class> \"<object>\": ", the start of this task's log lines.
    std::string Prefix() const;

private:
    void AddGoNewEffect(engine::Ref<engine::GameObject> goNew, engine::AudioClip clip,
                        std::function<void()> onComplete);

    std::vector<std::string> ran_;
};

}  // namespace Tarsk
