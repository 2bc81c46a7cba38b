#include "engine/core/internal/sequence_runner.hpp"

#include <algorithm>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    state->handle = sequence.Release();
    if (!state->handle) return {};
    state->owner = &owner;
    state->clock = &clock_;
    state->handle.promise().state = state.get();
    ++owner.sequenceCount_;
    states_.push_back(state);
    SequenceHandle handle(state);
    Resume(*state);
    return handle;
}

void SequenceRunner::Resume(SequenceState& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (auto error = s.handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("sequence ended by an exception: ") + e.what());
        } catch (...) {
            Log::Error("sequence ended by an exception");
        }
    }
    if (s.handle.done() || s.stopRequested) Finish(s);
}

void SequenceRunner::Finish(SequenceState& s) {
    if (s.finished) return;
    s.finished = true;
    ++finishedCount_;
    --s.owner->sequenceCount_;
    s.condition = nullptr;
    if (s.handle) {
        auto h = s.handle;
        s.handle = {};
        h.destroy();
    }
}

void SequenceRunner::StopState(SequenceState& s) {
    if (s.finished) return;
    // A sequence that stops itself (or its owner) is still on the call stack:
    // its frame goes once it next suspends.
    if (s.running)
        s.stopRequested = true;
    else
        Finish(s);
}

void SequenceRunner::Stop(Component& owner, const SequenceHandle& handle) {
    auto s = handle.state_.lock();
    if (s && s->owner == &owner) StopState(*s);
}

void SequenceRunner::StopAll(Component& owner) {
    for (std::size_t i = 0; i < states_.size() && owner.sequenceCount_ > 0; ++i)
        if (states_[i]->owner == &owner && !states_[i]->stopRequested) StopState(*states_[i]);
}

bool SequenceRunner::Due(const SequenceState& s) const {
    if (clock_.frameCount <= s.waitFrame) return false;
    switch (s.wait) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::GameSeconds:
            return clock_.time - s.waitStart >= s.waitSeconds;
        case Wait::Kind::RealSeconds:
            return clock_.unscaledTime - s.waitStart >= s.waitSeconds;
        case Wait::Kind::Until:
            return !s.condition || s.condition();
        case Wait::Kind::Sequence: {
            auto other = s.other.lock();
            return !other || other->finished;
        }
    }
    return true;
}

void SequenceRunner::ResumeIfDue(SequenceState& s) {
    if (s.finished || s.stopRequested || s.running) return;
    if (!Due(s) || s.finished) return;
    // Timed steps of an owner that is about to be destroyed never run, even
    // though the owner itself stays usable until the frame ends.
    if (s.owner->IsDestroyPending()) return;
    Resume(s);
}

void SequenceRunner::Tick() {
    ++passDepth_;
    const std::size_t n = states_.size();
    std::size_t finished = finishedCount_;
    for (std::size_t i = 0; i < n; ++i) ResumeIfDue(*states_[i]);
    // A sequence waiting for one that ended later in this pass still resumes in
    // it. A waiter resumed here waits anew (from this frame) or ends, and a
    // further sweep needs something to have ended in the one before, so there
    // are never more sweeps than sequences.
    while (finishedCount_ != finished) {
        finished = finishedCount_;
        for (std::size_t i = 0; i < n; ++i)
            if (states_[i]->wait == Wait::Kind::Sequence) ResumeIfDue(*states_[i]);
    }
    --passDepth_;
    Compact();
}

void SequenceRunner::Compact() {
    if (passDepth_ > 0 || finishedCount_ == 0) return;
    std::erase_if(states_, [](const auto& s) { return s->finished; });
    finishedCount_ = 0;
}

void SequenceRunner::StopAllNow() {
    for (auto& s : states_) {
        if (s->finished) continue;
        s->running = false;
        Finish(*s);
    }
    states_.clear();
    finishedCount_ = 0;
}

std::size_t SequenceRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine::detail
