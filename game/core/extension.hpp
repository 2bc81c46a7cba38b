#pragma once

#include <functional>

#include "engine/core/component.hpp"

namespace Extension {

// Runs `callback` once, `waitTime` seconds of game time from now, as a timed
// sequence of `owner`: switching the owner's object off, destroying the owner or
// stopping its sequences drops the callback for good. A wait of 0 or less still
// ends in a later frame, never inside this call.
engine::SequenceHandle StartDelayAction(engine::Component& owner, float waitTime,
                                        std::function<void()> callback);

}  // namespace Extension
