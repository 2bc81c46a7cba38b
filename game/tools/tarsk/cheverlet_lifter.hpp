#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"

namespace Tarsk {

// The second family's jack lift. Every enable starts one chain of game-time
// tweens (all Linear but the car's small rises):
//   0.0  jack clip 0; the lift moves to midPOs (0.5 s), drawn above the rest
//        (a sorting group of order 999 on the lift, added when it has none)
//   1.0  jack clip 1; to mid2Pos (0.5 s)
//   2.0  jack clip 2; to finalPos (0.5 s); the sorting group added is removed
//   2.5  lifter clip 0; the jack turns -5 degrees (0.3 s)
//   3.1, 3.7, 4.3, 4.9  a pump each: the jack turns another -5 degrees and the
//        car rises 0.1 (0.3 s each), lifter clip 1 then clip 2
//   5.2  onCompletedStart: the jack stands at -25 degrees, the car 0.4 higher
// EndEffect() lowers the car by what the chains raised it and turns the jack
// home (0.3 s, OutQuad), then takes the lift to mid2Pos (0.25 s) and home to
// initPos (0.5 s).
//
// Clips play on the lifter's own source, whatever the sound switch says. A
// missing part or waypoint is reported once and its tween becomes a pause of
// the same length, so the chain keeps its times. Enabling again while a chain
// runs starts a second chain beside it: the car then rises twice as far and
// onCompletedStart comes twice.
class CheverletLifter : public engine::Component {
public:
    engine::Ref<engine::AudioSource> lifterAudioSource;
    std::vector<engine::AudioClip> lifterAudioClips;
    std::vector<engine::AudioClip> jackAudioClips;
    engine::Ref<engine::GameObject> lifterParent;
    engine::Ref<engine::GameObject> jack;
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> sparkles;  // not used by the lifter
    engine::Ref<engine::GameObject> initPos;
    engine::Ref<engine::GameObject> midPOs;
    engine::Ref<engine::GameObject> mid2Pos;
    engine::Ref<engine::GameObject> finalPos;
    engine::Hook<> onCompletedStart;

    static constexpr int kSortingOrder = 999;
    static constexpr float kPumpRise = 0.1f;
    static constexpr float kJackTurn = -5.0f;
    // From the enable to onCompletedStart.
    static constexpr float kStartSeconds = 5.2f;

    void EndEffect();

protected:
    void OnEnabled() override { StartEffect(); }

private:
    void StartEffect();
    void PlayJackClip(std::size_t index);
    void PlayLifterClip(std::size_t index);
    void Play(const engine::AudioClip& clip);
    // Reports, once per lifter, the parts and waypoints the chains will do without.
    void CheckParts();

    // What the chains begun so far have raised the car by; EndEffect takes it back.
    float raised_ = 0.0f;
    bool partsWarned_ = false;
    bool clipsWarned_ = false;
};

}  // namespace Tarsk
