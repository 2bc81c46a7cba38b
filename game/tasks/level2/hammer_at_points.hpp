#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace Quillon::Velvane {

// The hammer road the hammer tasks share. The hint hand waits at the next
// point; a step hides it, moves the hammer there in 0.5 s (the library's
// default ease) and strikes twice with the hammer's `Hammer` (OutBounce,
// 0.5 s a blow), after which the point counts: 1.5 s of game time a point.
//
// A step runs on tweens, so it goes on when the task is switched off, and a
// call during a step is ignored; the count never passes the points. Without
// points the first step ends the road at once; without a hammer or a `Hammer`
// each missing part still takes its 0.5 s, so the road keeps its pace.
class HammerAtPoints {
public:
    // The task's own fields that the road works on.
    struct Parts {
        engine::Ref<engine::GameObject>& hand;
        engine::Ref<engine::GameObject>& hammer;
        std::vector<engine::Ref<engine::GameObject>>& points;
        int& counter;
    };
    // What a task adds to the road.
    struct Strikes {
        std::function<void(int blow)> blow;  // before the swing of blow 1, then of blow 2
        std::function<void()> struck;        // after the second swing, before the point counts
        std::function<void()> counted;       // the point has counted (the last one too)
    };

    HammerAtPoints(engine::Component& owner, Parts parts, Strikes strikes);

    // A new road: no point done.
    void Load();
    // One step at the next point.
    void Move();

    std::size_t points() const { return parts_.points.size(); }
    bool AllDone() const { return static_cast<std::size_t>(parts_.counter) >= points(); }
    // Points done over all of them; 1 for a road without points.
    float Fraction() const;
    // Switches the hand on, at `point` plus `offset` when there is such a point.
    void PlaceHand(std::size_t point, const engine::Vector3& offset) const;
    // Hand and hammer off, as the road ends.
    void PutAway() const;

private:
    void Blow(int blow);
    void Struck();
    // Runs `then` after `seconds` of game time while the owner lives.
    void After(double seconds, std::function<void()> then);
    void WarnOnce(bool& warned, const char* what);

    engine::Component& owner_;
    Parts parts_;
    Strikes strikes_;
    bool running_ = false;
    bool ended_ = false;
    bool warnedNoPoints_ = false;
    bool warnedNoHammer_ = false;
};

}  // namespace Quillon::Velvane
