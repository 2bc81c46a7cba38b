#include "engine/core/object.hpp"

namespace engine {

detail::Tracker* Object::Track() {
    if (ended_) return nullptr;
    if (!tracker_) tracker_ = new detail::Tracker{this, 1};
    return tracker_;
}

void Object::Untrack() {
    ended_ = true;
    if (!tracker_) return;
    tracker_->target = nullptr;
    if (--tracker_->count == 0) delete tracker_;
    tracker_ = nullptr;
}

}  // namespace engine
