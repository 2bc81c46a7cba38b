#pragma once

#include "engine/core/main_thread_queue.hpp"

namespace services::testing {

// Drains a main-thread queue the way frames do: once per step, at increasing real times.
class TestLoop {
public:
    engine::MainThreadQueue queue;

    void DrainAt(double realTime) {
        now_ = realTime;
        queue.Drain(realTime);
    }
    void Advance(double realSeconds) { DrainAt(now_ + realSeconds); }
    double Now() const { return now_; }

private:
    double now_ = 0.0;
};

}  // namespace services::testing
