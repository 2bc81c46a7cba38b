#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine::detail {

class TweenRecord;

// The entries of a tween sequence on its own time line. Playing forwards it
// visits every entry start and end in time order, so that a large step fires
// callbacks and hands values from one entry to the next exactly as small steps
// would; entries that start at the same moment keep the order they were added
// in (prepended callbacks first).
class SequenceTimeline {
public:
    struct Entry {
        double at = 0.0;
        double end = 0.0;
        TweenRecord* child = nullptr;  // owned by the sequence's record
        std::function<void()> callback;
        long order = 0;
        double local = 0.0;  // time already given to the child in this cycle
        bool done = false;
    };

    // Time of one cycle.
    double duration() const { return duration_; }
    bool empty() const { return entries_.empty(); }

    void Append(TweenRecord& child);
    void Join(TweenRecord& child);
    void Insert(double at, TweenRecord& child);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void PrependCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    // Fixes the order of visits; called once, when the sequence first starts.
    void Begin();
    // Plays forwards from `from` to `to` within the cycle, with callbacks;
    // false when `self` (the sequence) ended meanwhile.
    bool Sweep(TweenRecord& self, double from, double to);
    // Puts every begun entry where it stands at `time`, without callbacks.
    void PlaceAt(double time);
    // Every entry ready to play again from its beginning.
    void ResetCycle();

    // For releasing the children with their sequence.
    template <class F>
    void ForEachChild(F&& f) const {
        for (const Entry& e : entries_)
            if (e.child) f(*e.child);
    }

private:
    void Add(double at, TweenRecord* child, std::function<void()> callback, long order);
    bool Visit(TweenRecord& self, double time);

    std::vector<Entry> entries_;
    std::vector<std::size_t> order_;  // entries by start time, then order
    std::vector<double> marks_;       // every entry start and end, ascending
    std::size_t nextMark_ = 0;
    double duration_ = 0.0;
    double lastInsert_ = 0.0;
    long nextOrder_ = 0;
    long nextPrependOrder_ = -1;
};

}  // namespace engine::detail
