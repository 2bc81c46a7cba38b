/*
 * Runs the lift as frame-stepped sequences: each one builds a Leg from the lift's current position
 * and steps it once a frame until its time is up. The upward pass chains three legs, plays the
 * lift clip and hands over to a tween that raises the car; the downward pass is a single leg home.
 * StartUp() prepares the positions that the upward pass relies on.
 */
#include "game/tools/waypoint_lifter.hpp"

#include "engine/core/time.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/audio_manager.hpp"
#include "game/tools/lifter_clips.hpp"

namespace {

// One leg of the lift, stepped once a frame.
class Leg {
public:
    Leg(engine::Transform& lift, const engine::Ref<engine::GameObject>& waypoint)
        : lift_(lift.gameObject()),
          start_(lift.position()),
          target_(waypoint ? waypoint->transform().position() : start_) {}

    // Places the lift for this frame; false once the leg is over (or the lift gone).
    bool Step() {
        engine::GameObject* lift = lift_.get();
        // Time is checked before placing, so the fraction 1 is never set. With frames of 0.25 s
        // the lift is placed at 0, 0.25, 0.5 and 0.75 of the way, and the fifth call ends the leg.
        if (!lift || elapsed_ >= WaypointLifter::kLegSeconds) return false;
        const float t = engine::Mathf::Clamp01(elapsed_ / WaypointLifter::kLegSeconds);
        lift->transform().SetPosition(engine::Vector3::LerpUnclamped(start_, target_, t));
        elapsed_ += engine::Time::deltaTime();
        return true;
    }

private:
    engine::Ref<engine::GameObject> lift_;
    // Must stay declared before `target_`: members are initialised in declaration order, and
    // `target_` falls back to `start_` when there is no waypoint.
    engine::Vector3 start_;
    engine::Vector3 target_;
    float elapsed_ = 0.0f;
};

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void WaypointLifter::StartUp() {
    currentJackClip = 0;
    currentLifterClip = 0;
    // Homed before PlayLifter(), since the first leg starts from wherever the lift stands.
    if (engine::GameObject* lift = lifterParent.get(); lift && initPos)
        lift->transform().SetPosition(initPos->transform().position());
    Show(sparkles, false);
    PlayLifter();
    if (engine::GameObject* body = car.get()) {
        engine::Transform& t = body->transform();
        // Lowering after PlayLifter() is still in time: a leg waits at least one frame, so
        // RaiseCar() reads the lowered height.
        t.SetLocalPosition(t.localPosition() - engine::Vector3(0, yPos, 0));
    }
}

void WaypointLifter::PlayLifter() {
    if (lifterParent) StartSequence(MoveLifter());
}

void WaypointLifter::LifterGoingBack() {
    if (lifterParent) StartSequence(MoveLifterBack());
}

engine::Sequence WaypointLifter::MoveLifter() {
    PlayJackClip(0);
    const engine::Ref<engine::GameObject>* legs[] = {&midPOs, &mid2Pos, &finalPos};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == 2) PlayJackClip(2);
        // Fetched again for each leg, because the lift may have been destroyed while the sequence
        // was waiting. That ends the whole pass, without the top clip or the car's rise.
        engine::GameObject* lift = lifterParent.get();
        if (!lift) co_return;
        Leg leg(lift->transform(), *legs[i]);
        while (leg.Step()) co_await engine::Wait::NextFrame();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(liftAudioClips);
    RaiseCar();
}

engine::Sequence WaypointLifter::MoveLifterBack() {
    PlayJackClip(1);
    Show(sparkles, false);
    engine::GameObject* lift = lifterParent.get();
    if (!lift) co_return;
    Leg leg(lift->transform(), initPos);
    while (leg.Step()) co_await engine::Wait::NextFrame();
}

void WaypointLifter::RaiseCar() {
    engine::GameObject* body = car.get();
    if (!body) return;
    engine::Transform& t = body->transform();
    // The goal is absolute and fixed at this call: a car at world y 1.75 rises to 2.0. The
    // callback holds a Ref, so a component that is gone by then is not touched.
    engine::Tweens::MoveY(t, t.position().y + yPos, kCarRiseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self = engine::Ref<WaypointLifter>(this)] {
            if (self) Show(self->sparkles, true);
        });
}

void WaypointLifter::PlayJackClip(std::size_t index) {
    const engine::AudioClip clip =
        LifterClips::At(jackAudioClips, index, "jackAudioClips", *this, clipsWarned_);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(clip);
}
