/*
 * Wait's factories only record what to wait for; the clock is read in Suspend, when a coroutine
 * awaits the value and its request moves into the shared SequenceState. Sequence owns its
 * coroutine frame, while SequenceHandle refers to that state weakly.
 */
#include "engine/core/sequence.hpp"

#include "engine/core/internal/sequence_runner.hpp"

namespace engine {

Wait Wait::NextFrame() {
    return Wait(Kind::NextFrame);
}

Wait Wait::Seconds(double seconds) {
    Wait w(Kind::GameSeconds);
    w.seconds_ = seconds;
    return w;
}

Wait Wait::RealSeconds(double seconds) {
    Wait w(Kind::RealSeconds);
    w.seconds_ = seconds;
    return w;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait w(Kind::Until);
    w.condition_ = std::move(condition);
    return w;
}

Wait Wait::For(const SequenceHandle& other) {
    Wait w(Kind::Sequence);
    w.other_ = other.state_;
    return w;
}

void Wait::Suspend(detail::SequenceState& state) {
    const Clock& clock = *state.clock;
    state.wait = kind_;
    state.waitFrame = clock.frameCount;
    state.waitSeconds = seconds_;
    // The start comes from the clock the wait is measured on, so real-time waits ignore the time
    // scale.
    state.waitStart = kind_ == Kind::RealSeconds ? clock.unscaledTime : clock.time;
    state.condition = std::move(condition_);
    state.other = std::move(other_);
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        // Destroy the held frame first, or overwriting the handle would leak it.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

bool SequenceHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

}  // namespace engine
