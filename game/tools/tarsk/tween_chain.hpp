#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/tween/tweens.hpp"

namespace Tarsk {

// Places tweens and callbacks on one game-time sequence by time. A tween that
// cannot be made (its part is missing) leaves its slot empty, which is the
// pause the chain needs in its place, so later steps keep their times. The
// sequence belongs to its owner: destroying the owner ends it without
// callbacks, so they may use the owner freely.
class TweenChain {
public:
    explicit TweenChain(engine::Component& owner) : sequence_(engine::Tweens::Sequence()) {
        sequence_.SetTarget(owner);
    }

    double at() const { return at_; }
    void Wait(double seconds) { at_ += seconds; }
    void At(const engine::Tween& tween) {
        if (tween) sequence_.Insert(at_, tween);
    }
    void Then(std::function<void()> callback) { sequence_.InsertCallback(at_, std::move(callback)); }

private:
    engine::TweenSequence sequence_;
    double at_ = 0.0;
};

}  // namespace Tarsk
