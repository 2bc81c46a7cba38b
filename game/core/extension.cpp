/*
 * Runs a callback after a delay, as a coroutine started on the owning component.
 */
#include "game/core/extension.hpp"

namespace Extension {
namespace {

// Both parameters are taken by value because the coroutine outlives the call that starts it.
engine::Sequence DelayAction(float waitTime, std::function<void()> callback) {
    co_await engine::Wait::Seconds(waitTime);
    if (callback) callback();
}

}  // namespace

engine::SequenceHandle StartDelayAction(engine::Component& owner, float waitTime,
                                        std::function<void()> callback) {
    return owner.StartSequence(DelayAction(waitTime, std::move(callback)));
}

}  // namespace Extension
