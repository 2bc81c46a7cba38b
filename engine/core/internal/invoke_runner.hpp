#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

namespace detail {

// Pending calls by name of a scene, in the order they were asked for. Due times
// are on the game clock, so a time scale of 0 freezes them. A repeating call
// catches up after a long frame, at most kMaxRepeatsPerFrame times; the rest of
// its backlog is dropped with one warning, so a frame always ends.
class InvokeRunner {
public:
    static constexpr unsigned kMaxRepeatsPerFrame = 1000;

    // Refuses, with a warning, a repeating rate the clock cannot add to the due
    // time: such a call would never move on.
    void Schedule(Component& target, std::string_view name, double due, double rate, bool repeating);
    void Cancel(Component& target);
    void Cancel(Component& target, std::string_view name);
    bool IsPending(const Component& target) const;
    bool IsPending(const Component& target, std::string_view name) const;
    void Tick(double now);
    void Clear();

private:
    struct Pending {
        Component* target;  // valid while not cancelled: the target's end cancels
        std::string name;
        double due;
        double rate;
        bool repeating;
        bool cancelled;
        bool backlogDropped;  // its one warning about a dropped backlog was given
    };
    void Drop(Pending& p);
    // The next due time one rate after `from`.
    void Repeat(Pending& p, double from);

    std::vector<Pending> pending_;
    std::size_t cancelledCount_ = 0;
};

}  // namespace detail

}  // namespace engine
