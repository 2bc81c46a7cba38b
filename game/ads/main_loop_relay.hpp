#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/main_thread_queue.hpp"

// Carries work from whatever thread a notification arrives on to the main loop.
// The SDK keeps copies of its listeners and may call them from its own thread
// even after the game removed them, so a closed relay drops everything still
// on its way: nothing reaches a target that has gone. Copies share one state.
class MainLoopRelay {
public:
    using Work = std::function<void()>;

    explicit MainLoopRelay(engine::MainThreadQueue& queue);

    // Any thread. The work runs at a later drain of the queue, never inside this call.
    void Post(Work work) const;
    // Main thread. Work posted before and not yet run is dropped; later posts do nothing.
    void Close() const;
    bool IsOpen() const;

private:
    struct State {
        mutable std::mutex mutex;
        engine::MainThreadQueue* queue;
    };
    std::shared_ptr<State> state_;
};
