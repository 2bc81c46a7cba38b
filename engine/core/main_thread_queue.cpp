#include "engine/core/main_thread_queue.hpp"

#include <algorithm>

namespace engine {

void MainThreadQueue::PostAfter(double seconds, Work work) {
    std::lock_guard lock(mutex_);
    items_.push_back(Item{now_ + std::max(0.0, seconds), nextSeq_++, std::move(work)});
}

void MainThreadQueue::Drain(double realTime) {
    std::vector<Item> due;
    {
        std::lock_guard lock(mutex_);
        now_ = realTime;
        auto split = std::stable_partition(items_.begin(), items_.end(),
                                           [&](const Item& i) { return i.due > realTime; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
        items_.erase(split, items_.end());
    }
    std::sort(due.begin(), due.end(),
              [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& item : due) item.work();
}

double MainThreadQueue::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

}  // namespace engine
