/*
 * Wraps each posted task so that it runs only while its poster still exists.
 */
#include "services/support/main_loop_poster.hpp"

namespace services {

void MainLoopPoster::PostAfter(double realSeconds, Work work) const {
    // Held weakly, so a queued task does not keep the flag alive; once the poster is destroyed,
    // lock() gives null.
    std::weak_ptr<const bool> alive = alive_;
    queue_.PostAfter(realSeconds, [alive = std::move(alive), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

}  // namespace services
