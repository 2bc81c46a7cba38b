#include "engine/core/invoke_runner.hpp"

#include <algorithm>

#include "engine/core/component.hpp"

namespace engine::detail {

void InvokeRunner::Schedule(Component& target, std::string_view name, double due, double rate,
                            bool repeating) {
    pending_.push_back(Pending{&target, std::string(name), due, rate, repeating, false});
    ++target.invokeCount_;
}

void InvokeRunner::Drop(Pending& p) {
    if (p.cancelled) return;
    p.cancelled = true;
    --p.target->invokeCount_;
    ++cancelledCount_;
}

void InvokeRunner::Cancel(Component& target) {
    for (auto& p : pending_)
        if (p.target == &target) Drop(p);
}

void InvokeRunner::Cancel(Component& target, std::string_view name) {
    for (auto& p : pending_)
        if (p.target == &target && p.name == name) Drop(p);
}

bool InvokeRunner::IsPending(const Component& target) const {
    return target.invokeCount_ > 0;
}

bool InvokeRunner::IsPending(const Component& target, std::string_view name) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return !p.cancelled && p.target == &target && p.name == name;
    });
}

void InvokeRunner::Tick(double now) {
    // Calls asked for during this pass wait for the next one; indices stay valid
    // because entries are only appended until the compaction below.
    const std::size_t n = pending_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Calls of a component about to be destroyed never run again.
        if (!pending_[i].cancelled && now >= pending_[i].due && pending_[i].target->IsDestroyPending())
            continue;
        while (!pending_[i].cancelled && now >= pending_[i].due) {
            Pending& p = pending_[i];
            Component* target = p.target;
            std::string name = p.name;
            if (p.repeating && p.rate > 0.0)
                p.due += p.rate;
            else if (p.repeating)
                p.due = now;  // a rate of 0 calls once per frame (the break below), never in a loop
            else
                Drop(p);
            target->CallOperation(name);
            if (pending_[i].repeating && pending_[i].rate <= 0.0) break;
        }
    }
    if (cancelledCount_ > 0) {
        std::erase_if(pending_, [](const Pending& p) { return p.cancelled; });
        cancelledCount_ = 0;
    }
}

void InvokeRunner::Clear() {
    for (auto& p : pending_) Drop(p);
    pending_.clear();
    cancelledCount_ = 0;
}

}  // namespace engine::detail
