#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

namespace detail {

// Pending calls by name of a scene, in the order they were asked for. Due times
// are on the game clock, so a time scale of 0 freezes them.
class InvokeRunner {
public:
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
    };
    void Drop(Pending& p);

    std::vector<Pending> pending_;
    std::size_t cancelledCount_ = 0;
};

}  // namespace detail

}  // namespace engine
