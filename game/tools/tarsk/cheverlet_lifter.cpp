/*
 * Builds the lift's two tween chains, one up and one down. The helpers at the top return an empty
 * tween when a part is missing, and the waits between steps are added separately, which keeps the
 * timing the same either way. The chains share `raised_`: the pumps add to it, and EndEffect
 * lowers the car by that amount and clears it.
 */
#include "game/tools/tarsk/cheverlet_lifter.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tools/lifter_clips.hpp"
#include "game/tools/tarsk/tween_chain.hpp"

namespace Tarsk {
namespace {

using engine::Tweens;

engine::Tween MoveTo(const engine::Ref<engine::GameObject>& object,
                     const engine::Ref<engine::GameObject>& waypoint, double seconds, engine::Ease ease) {
    if (!object || !waypoint) return {};
    return Tweens::Move(object->transform(), waypoint->transform().position(), seconds).SetEase(ease);
}

// Each turn is relative to the current angle, so one turn after the lift arrives and four pumps
// add up to -25 degrees.
engine::Tween TurnJack(const engine::Ref<engine::GameObject>& jack, double seconds) {
    if (!jack) return {};
    return Tweens::Rotate(jack->transform(), {0, 0, CheverletLifter::kJackTurn}, seconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
}

// The move is a blendable offset, so rises from chains that overlap add up instead of overriding
// one another.
engine::Tween RaiseBy(const engine::Ref<engine::GameObject>& car, float by, double seconds) {
    if (!car) return {};
    return Tweens::BlendableLocalMoveBy(car->transform(), {0, by, 0}, seconds);
}

}  // namespace

void CheverletLifter::CheckParts() {
    // The flag is set only when something is missing, so a lifter with all its parts is checked
    // again at each start and end.
    if (partsWarned_) return;
    std::string missing;
    auto need = [&missing](const engine::Ref<engine::GameObject>& part, const char* name) {
        if (!part) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    need(lifterParent, "lifterParent");
    need(jack, "jack");
    need(car, "car");
    need(initPos, "initPos");
    need(midPOs, "midPOs");
    need(mid2Pos, "mid2Pos");
    need(finalPos, "finalPos");
    if (missing.empty()) return;
    partsWarned_ = true;
    engine::Log::Warning("CheverletLifter \"" + gameObject().name() + "\" has no " + missing +
                         "; their moves are pauses of the same length");
}

void CheverletLifter::StartEffect() {
    CheckParts();
    constexpr engine::Ease kLinear = engine::Ease::Linear;

    // Lifted above the rest while the lift climbs past the car, unless the lift
    // already draws as a group of its own.
    engine::Ref<engine::SortingGroup> group;
    // `group` stays empty when the lift brings its own sorting group, so the cleanup at the third
    // step removes only one added here.
    if (engine::GameObject* lift = lifterParent.get(); lift && !lift->GetComponent<engine::SortingGroup>()) {
        group = &lift->AddComponent<engine::SortingGroup>();
        group->SetSortingOrder(kSortingOrder);
    }

    TweenChain chain(*this);
    PlayJackClip(0);
    chain.At(MoveTo(lifterParent, midPOs, 0.5, kLinear));
    // Waits set the pace, not the moves: the lift travels for 0.5 s and then rests for the other
    // half of this second.
    chain.Wait(1.0);
    chain.Then([this] { PlayJackClip(1); });
    chain.At(MoveTo(lifterParent, mid2Pos, 0.5, kLinear));
    chain.Wait(1.0);
    chain.Then([this, group] {
        PlayJackClip(2);
        if (engine::SortingGroup* g = group.get()) engine::Destroy(*g);
    });
    chain.At(MoveTo(lifterParent, finalPos, 0.5, kLinear));
    chain.Wait(0.5);
    chain.Then([this] { PlayLifterClip(0); });
    chain.At(TurnJack(jack, 0.3));
    chain.Wait(0.3);
    // Each pass takes 0.6 s, a pause of 0.3 and a pump of 0.3. The first pass begins at 2.8 s, so
    // the pumps start at 3.1, 3.7, 4.3 and 4.9 and the last ends at 5.2.
    for (std::size_t pump = 0; pump < 4; ++pump) {
        chain.Wait(0.3);
        chain.Then([this, pump] {
            PlayLifterClip(pump == 0 ? 1 : 2);
            // Added pump by pump, so an EndEffect after two pumps lowers the car by 0.2 and not by
            // the full 0.4. Without a car nothing is added.
            if (car) raised_ += kPumpRise;
        });
        chain.At(TurnJack(jack, 0.3));
        chain.At(RaiseBy(car, kPumpRise, 0.3));
        chain.Wait(0.3);
    }
    chain.Then([this] { onCompletedStart.Invoke(); });
}

void CheverletLifter::EndEffect() {
    CheckParts();
    constexpr engine::Ease kOutQuad = engine::Ease::OutQuad;
    TweenChain chain(*this);
    chain.At(RaiseBy(car, -raised_, 0.3).SetEase(kOutQuad));
    // The tween already has its distance, so the total can be cleared at once; a second EndEffect
    // then lowers the car by nothing.
    raised_ = 0.0f;
    if (jack)
        chain.At(Tweens::Rotate(jack->transform(), engine::Quaternion::identity(), 0.3).SetEase(kOutQuad));
    // The lift sets off only after the car is down and the jack is back, and is home 1.05 s after
    // the call.
    chain.Wait(0.3);
    chain.At(MoveTo(lifterParent, mid2Pos, 0.25, engine::Ease::Unset));
    chain.Wait(0.25);
    chain.At(MoveTo(lifterParent, initPos, 0.5, engine::Ease::Unset));
}

void CheverletLifter::PlayJackClip(std::size_t index) {
    // Both clip lists share `clipsWarned_`.
    Play(LifterClips::At(jackAudioClips, index, "jackAudioClips", *this, clipsWarned_));
}

void CheverletLifter::PlayLifterClip(std::size_t index) {
    Play(LifterClips::At(lifterAudioClips, index, "lifterAudioClips", *this, clipsWarned_));
}

void CheverletLifter::Play(const engine::AudioClip& clip) {
    // A missing source or an empty clip leaves the step silent, and the chain goes on as usual.
    if (engine::AudioSource* source = lifterAudioSource.get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace Tarsk
