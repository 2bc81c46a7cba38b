#pragma once

#include <functional>
#include <memory>

#include "engine/core/main_thread_queue.hpp"

namespace services {

// Hands a stand-in's results to the main loop. A stand-in may go away while its results still
// wait in the queue (a test ends, the app swaps services); such results are then dropped, since
// the handlers they would call belong to the stand-in's caller and the stand-in's own state is
// gone. Post and PostAfter may be called from any thread.
class MainLoopPoster {
public:
    using Work = std::function<void()>;

    explicit MainLoopPoster(engine::MainThreadQueue& queue) : queue_(queue) {}
    MainLoopPoster(const MainLoopPoster&) = delete;
    MainLoopPoster& operator=(const MainLoopPoster&) = delete;

    void Post(Work work) const { PostAfter(0.0, std::move(work)); }
    void PostAfter(double realSeconds, Work work) const;

    engine::MainThreadQueue& Queue() const { return queue_; }

private:
    engine::MainThreadQueue& queue_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace services
