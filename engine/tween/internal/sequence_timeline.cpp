/*
 * Schedules tweens and callbacks on one time line and plays them. The building calls funnel into
 * Add, which also grows the cycle length. Begin then builds the sorted index that Sweep and
 * PlaceAt walk, so it has to run before either. Sweep keeps its progress in nextMark_ and in the
 * entries themselves, and ResetCycle clears both so that a cycle can play again.
 */
#include "engine/tween/internal/sequence_timeline.hpp"

#include <algorithm>
#include <utility>

#include "engine/tween/internal/tween_record.hpp"

namespace engine::detail {

void SequenceTimeline::Add(double at, TweenRecord* child, std::function<void()> callback, long order) {
    Entry e;
    e.at = std::max(0.0, at);
    // The child's length is read once, here; later changes to its delay, duration or loops do not
    // move the end.
    e.end = child ? e.at + child->FullDuration() : e.at;
    e.child = child;
    e.callback = std::move(callback);
    e.order = order;
    duration_ = std::max(duration_, e.end);
    entries_.push_back(std::move(e));
}

void SequenceTimeline::Append(TweenRecord& child) {
    // Taken before Add lengthens the cycle: appending to a 2 s sequence stores 2, so a following
    // Join also starts at 2.
    lastInsert_ = duration_;
    Add(duration_, &child, nullptr, nextOrder_++);
}

void SequenceTimeline::Join(TweenRecord& child) {
    Add(lastInsert_, &child, nullptr, nextOrder_++);
}

void SequenceTimeline::Insert(double at, TweenRecord& child) {
    lastInsert_ = std::max(0.0, at);
    Add(at, &child, nullptr, nextOrder_++);
}

void SequenceTimeline::AppendInterval(double seconds) {
    duration_ += std::max(0.0, seconds);
}

void SequenceTimeline::AppendCallback(std::function<void()> callback) {
    Add(duration_, nullptr, std::move(callback), nextOrder_++);
}

void SequenceTimeline::PrependCallback(std::function<void()> callback) {
    // Orders count down from -1, so among prepended callbacks the last one added runs first.
    Add(0.0, nullptr, std::move(callback), nextPrependOrder_--);
}

void SequenceTimeline::InsertCallback(double at, std::function<void()> callback) {
    Add(at, nullptr, std::move(callback), nextOrder_++);
}

void SequenceTimeline::Begin() {
    order_.resize(entries_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.at != y.at ? x.at < y.at : x.order < y.order;
    });
    marks_.clear();
    for (const Entry& e : entries_) {
        marks_.push_back(e.at);
        marks_.push_back(e.end);
    }
    std::sort(marks_.begin(), marks_.end());
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
    nextMark_ = 0;
}

// With marks 0, 1 and 3, a step from 0.5 to 2 visits 1 and then 2.
bool SequenceTimeline::Sweep(TweenRecord& self, double from, double to) {
    while (nextMark_ < marks_.size() && marks_[nextMark_] <= from) ++nextMark_;
    while (nextMark_ < marks_.size() && marks_[nextMark_] < to) {
        if (!Visit(self, marks_[nextMark_])) return false;
        ++nextMark_;
    }
    return Visit(self, to);
}

bool SequenceTimeline::Visit(TweenRecord& self, double time) {
    for (std::size_t index : order_) {
        Entry& e = entries_[index];
        if (e.at > time) break;
        if (e.done) continue;
        if (!e.child) {
            // Set before the call, so a ResetCycle made from inside the callback is not
            // overwritten.
            e.done = true;
            if (e.callback) e.callback();
        } else if (e.child->TargetGone() || !e.child->alive()) {
            // A destroyed target silences its own entry; the rest plays on.
            e.done = true;
            e.child->Die();
        } else if (time >= e.end) {
            e.done = true;
            e.child->Advance(TweenRecord::kForever);
        } else {
            const double local = time - e.at;
            // The child takes time steps, not positions: an entry at 1 visited at 1.5 and 1.75
            // gets 0.5, then 0.25.
            e.child->Advance(local - e.local);
            e.local = local;
        }
        if (!self.alive() || self.TargetGone()) return false;
    }
    return true;
}

void SequenceTimeline::PlaceAt(double time) {
    // Later entries first, so where two entries drive one value the earlier
    // one (the one that stands at `time` in a forward play) has the last word.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Entry& e = entries_[*it];
        if (!e.child || !e.child->alive()) continue;
        e.child->Place(std::clamp(time - e.at, 0.0, e.end - e.at));
    }
}

void SequenceTimeline::ResetCycle() {
    for (Entry& e : entries_) {
        e.done = false;
        e.local = 0.0;
        // The child keeps the start values it has already read.
        if (e.child) e.child->ResetForReplay();
    }
    nextMark_ = 0;
}

}  // namespace engine::detail
