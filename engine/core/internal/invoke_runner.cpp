#include "engine/core/internal/invoke_runner.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {

namespace {

// A positive rate that adding to the due time leaves it where it was.
bool Unresolvable(double due, double rate) {
    return rate > 0.0 && due + rate == due;
}

void WarnUnresolvable(std::string_view name, double rate) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, rate);
    Log::Warning("call by name: \"" + std::string(name) + "\" repeats every " +
                 std::string(text, written.ptr) + " s, faster than the clock can tell apart; not repeated");
}

}  // namespace

void InvokeRunner::Schedule(Component& target, std::string_view name, double due, double rate,
                            bool repeating) {
    if (repeating && Unresolvable(due, rate)) {
        WarnUnresolvable(name, rate);
        return;
    }
    pending_.push_back(Pending{&target, std::string(name), due, rate, repeating, false, false});
    ++target.invokeCount_;
}

void InvokeRunner::Drop(Pending& p) {
    if (p.cancelled) return;
    p.cancelled = true;
    --p.target->invokeCount_;
    ++cancelledCount_;
}

void InvokeRunner::Repeat(Pending& p, double from) {
    if (Unresolvable(from, p.rate)) {
        // The clock has grown past what the rate can move.
        WarnUnresolvable(p.name, p.rate);
        Drop(p);
        return;
    }
    p.due = from + p.rate;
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
        for (unsigned calls = 0; !pending_[i].cancelled && now >= pending_[i].due; ++calls) {
            Pending& p = pending_[i];
            // Calls of a component about to be destroyed never run again, not even
            // the rest of a catch-up after one of them asked for the destroy.
            if (p.target->IsDestroyPending()) break;
            if (p.repeating && calls == kMaxRepeatsPerFrame) {
                if (!p.backlogDropped)
                    Log::Warning("call by name: \"" + p.name + "\" fell more than " +
                                 std::to_string(kMaxRepeatsPerFrame) +
                                 " repeats behind in one frame; the rest were dropped");
                p.backlogDropped = true;
                Repeat(p, now);
                break;
            }
            Component* target = p.target;
            std::string name = p.name;
            if (p.repeating && p.rate > 0.0)
                Repeat(p, p.due);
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
