#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main loop. Any thread may post; the frame drains the queue
// once, at its start, on the main thread. Work posted while draining runs in the
// next frame, so nothing posted ever runs inside the call that posted it.
// Delayed work is due by real (unscaled) time, as service callbacks are.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    void Post(Work work) { PostAfter(0.0, std::move(work)); }

    // Runs `work` in the first drain whose real time is at least now + seconds.
    void PostAfter(double seconds, Work work);

    // Runs everything due at `realTime`, in posting order among equal due times.
    void Drain(double realTime);

    // Real time of the last drain: the "now" that delays count from.
    double Now() const;

    bool Empty() const;

private:
    struct Item {
        double due;
        unsigned long long seq;
        Work work;
    };
    mutable std::mutex mutex_;
    std::vector<Item> items_;
    unsigned long long nextSeq_ = 0;
    double now_ = 0.0;
};

}  // namespace engine
