/*
 * A mutex-guarded queue pointer doubles as the open flag: posted work is wrapped with the shared
 * state, and the wrapper tests the pointer again when it runs.
 */
#include "game/ads/main_loop_relay.hpp"

MainLoopRelay::MainLoopRelay(engine::MainThreadQueue& queue) : state_(std::make_shared<State>()) {
    state_->queue = &queue;
}

void MainLoopRelay::Post(Work work) const {
    std::lock_guard lock(state_->mutex);
    if (!state_->queue) return;
    state_->queue->Post([state = state_, work = std::move(work)] {
        bool open;
        {
            // Held only for the test, so work may itself post or close without locking this mutex
            // twice.
            std::lock_guard inner(state->mutex);
            open = state->queue != nullptr;
        }
        if (open && work) work();
    });
}

void MainLoopRelay::Close() const {
    std::lock_guard lock(state_->mutex);
    state_->queue = nullptr;
}

bool MainLoopRelay::IsOpen() const {
    std::lock_guard lock(state_->mutex);
    return state_->queue != nullptr;
}
