#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace detail {

struct SequenceState {
    Sequence::Handle handle;
    Component* owner = nullptr;  // valid while not finished: the owner's end stops it
    const Clock* clock = nullptr;
    Wait::Kind wait = Wait::Kind::NextFrame;
    double waitStart = 0.0;
    double waitSeconds = 0.0;
    long waitFrame = 0;
    std::function<bool()> condition;
    std::weak_ptr<SequenceState> other;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Every running sequence of a scene, in start order, which is the order they are
// resumed in. Entries are only appended during a pass and removed between passes,
// so a pass walks indices without copying the list.
class SequenceRunner {
public:
    explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
    ~SequenceRunner() { StopAllNow(); }

    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(Component& owner, const SequenceHandle& handle);
    void StopAll(Component& owner);
    void Tick();
    void StopAllNow();
    std::size_t RunningCount() const;

private:
    void Resume(SequenceState& s);
    void ResumeIfDue(SequenceState& s);
    void Finish(SequenceState& s);
    void StopState(SequenceState& s);
    bool Due(const SequenceState& s) const;
    void Compact();

    const Clock& clock_;
    std::vector<std::shared_ptr<SequenceState>> states_;
    std::size_t finishedCount_ = 0;
    int passDepth_ = 0;
};

}  // namespace detail

}  // namespace engine
