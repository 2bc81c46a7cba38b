/*
 * Takes a hammer along a list of points, one point per Move and two blows at each. A step is a
 * chain of callbacks: travel, Blow(1), Blow(2), then Struck, which advances the counter and
 * reports to the owner. running_ turns away a Move during a step, and ended_ turns it away after
 * the last point until Load clears it.
 */
#include "game/tasks/level2/hammer_at_points.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tasks/global/task_support.hpp"
#include "game/tools/hammer.hpp"

namespace Quillon::Velvane {
namespace {

constexpr double kMoveSeconds = 0.5;
constexpr double kBlowSeconds = 0.5;

}  // namespace

HammerAtPoints::HammerAtPoints(engine::Component& owner, Parts parts, Strikes strikes)
    : owner_(owner), parts_(parts), strikes_(std::move(strikes)) {}

void HammerAtPoints::Load() {
    // running_ is not reset here, so a step in flight keeps Move blocked until it has been
    // counted.
    parts_.counter = 0;
    ended_ = false;
    if (parts_.points.empty()) WarnOnce(warnedNoPoints_, "no points to hammer; the first step ends the task");
}

float HammerAtPoints::Fraction() const {
    return TaskSupport::Fraction(parts_.counter, points());
}

void HammerAtPoints::PlaceHand(std::size_t point, const engine::Vector3& offset) const {
    engine::GameObject* hand = parts_.hand.get();
    if (!hand) return;
    hand->SetActive(true);
    // Past the last point the hand stays visible where it was.
    if (point >= points()) return;
    if (const engine::GameObject* at = parts_.points[point].get())
        hand->transform().SetPosition(at->transform().position() + offset);
}

void HammerAtPoints::PutAway() const {
    if (engine::GameObject* hand = parts_.hand.get()) hand->SetActive(false);
    if (engine::GameObject* hammer = parts_.hammer.get()) hammer->SetActive(false);
}

void HammerAtPoints::Move() {
    // A call that comes too early is dropped, not queued.
    if (running_ || ended_) return;
    if (AllDone()) {
        // Only a road without points gets here: it ends as its last point would.
        ended_ = true;
        strikes_.counted();
        return;
    }
    running_ = true;
    if (engine::GameObject* hand = parts_.hand.get()) hand->SetActive(false);
    engine::GameObject* hammer = parts_.hammer.get();
    const engine::GameObject* point = parts_.points[static_cast<std::size_t>(parts_.counter)].get();
    // The callback may outlive the owner, so the reference is tested before this is used.
    auto firstBlow = [this, owner = engine::Ref<engine::Component>(&owner_)] {
        if (owner) Blow(1);
    };
    // A missing hammer or point replaces the travel with a wait of the same 0.5 s, and the blows
    // still follow.
    if (!hammer || !point) {
        if (!hammer) WarnOnce(warnedNoHammer_, "no hammer to swing; each blow only takes its time");
        After(kMoveSeconds, std::move(firstBlow));
        return;
    }
    engine::Tweens::Move(hammer->transform(), point->transform().position(), kMoveSeconds)
        .OnComplete(std::move(firstBlow));
}

// Runs twice per point: the end of blow 1 calls it with 2, and the end of blow 2 goes to Struck.
// The owner's effects start before the swing.
void HammerAtPoints::Blow(int blow) {
    strikes_.blow(blow);
    auto next = [this, blow, owner = engine::Ref<engine::Component>(&owner_)] {
        if (!owner) return;
        if (blow == 1)
            Blow(2);
        else
            Struck();
    };
    const engine::GameObject* hammer = parts_.hammer.get();
    if (Hammer* swing = hammer ? hammer->GetComponentInChildren<Hammer>(true) : nullptr) {
        swing->Hammering(std::move(next), engine::Ease::OutBounce);
        return;
    }
    WarnOnce(warnedNoHammer_, "no hammer to swing; each blow only takes its time");
    // Without a hammer a step thus lasts 0.5 + 0.5 + 0.5 = 1.5 s.
    After(kBlowSeconds, std::move(next));
}

// The struck callback sees the old count, the counted callback the new one: 2 and then 3 at the
// last of three points.
void HammerAtPoints::Struck() {
    strikes_.struck();
    parts_.counter = std::min(parts_.counter + 1, static_cast<int>(points()));
    // Both flags are settled before the counted callback, so the owner may call Move from it.
    running_ = false;
    ended_ = AllDone();
    strikes_.counted();
}

void HammerAtPoints::After(double seconds, std::function<void()> then) {
    // Waits on game time, not real time.
    engine::Tweens::DelayedCall(owner_, seconds, std::move(then)).SetRealTime(false);
}

void HammerAtPoints::WarnOnce(bool& warned, const char* what) {
    if (warned) return;
    warned = true;
    engine::Log::Warning(owner_.gameObject().name() + ": " + what);
}

}  // namespace Quillon::Velvane
