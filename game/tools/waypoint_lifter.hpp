#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

// The first model's lift under a vehicle (BusLifter, CarLifter): it carries
// `lifterParent` from its rest waypoint through two intermediate ones to the
// top in three legs of 1.0 s, then raises `car` by 0.25 over 1.5 s and shows
// `sparkles`; lowering takes the lift home in one leg and leaves the car up.
//
// A leg is placed frame by frame at start + (target - start) * elapsed and
// ends on the first frame elapsed reaches 1.0, so it stops one frame's step
// short and the next leg starts from there in that same frame. Every
// PlayLifter() starts another lifting pass beside those still running.
//
// Clips go through the sound manager, so they follow the sound switch: jack
// clip 0 as lifting starts, 2 before the last leg, 1 as lowering starts, and
// the lift clip at the top. Without `lifterParent` nothing lifts or lowers; a
// missing waypoint holds the lift in place for its leg.
class WaypointLifter : public engine::Component {
public:
    engine::Ref<engine::GameObject> car;
    std::vector<engine::AudioClip> jackAudioClips;
    engine::AudioClip liftAudioClips;
    engine::Ref<engine::GameObject> lifterParent;
    engine::Ref<engine::GameObject> sparkles;
    engine::Ref<engine::GameObject> initPos;
    engine::Ref<engine::GameObject> midPOs;
    engine::Ref<engine::GameObject> mid2Pos;
    engine::Ref<engine::GameObject> finalPos;
    int currentJackClip = 0;
    int currentLifterClip = 0;
    static constexpr float yPos = 0.25f;

    static constexpr float kLegSeconds = 1.0f;
    static constexpr float kCarRiseSeconds = 1.5f;

    void PlayLifter();
    void LifterGoingBack();

protected:
    // Home the lift, hide the sparkles, lift, and set the car down by yPos to
    // rise back with the lift.
    void StartUp();

private:
    engine::Sequence MoveLifter();
    engine::Sequence MoveLifterBack();
    void PlayJackClip(std::size_t index);
    void RaiseCar();

    bool clipsWarned_ = false;
};

// Lifts once, at its first update.
class BusLifter : public WaypointLifter {
protected:
    void OnFirstUpdate() override { StartUp(); }
};

// Lifts at every enable.
class CarLifter : public WaypointLifter {
protected:
    void OnEnabled() override { StartUp(); }
};
