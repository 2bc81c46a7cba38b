/*
 * Steps the top-level tweens of one scene once per frame and recycles their records. A new record
 * waits in added_, moves to active_ when the next pass begins, and goes to free_ once a pass finds
 * it no longer alive; records_ owns them throughout, so the other lists hold plain pointers.
 * Callbacks may make, kill or nest tweens in the middle of a pass, so the lists are walked by
 * index and entries are blanked, not erased.
 */
#include "engine/tween/internal/tween_system.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/tween/internal/sequence_timeline.hpp"

namespace engine::detail {

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) {
    scene_.AddSystem(FrameStage::Tweens, [this](double) { Update(); });
}

TweenSystem::~TweenSystem() = default;

double TweenSystem::now(bool realTime) const {
    const Clock& c = scene_.clock();
    return realTime ? c.unscaledTime : c.time;
}

TweenRecord& TweenSystem::Make(Object* target) {
    TweenRecord* record;
    if (free_.empty()) {
        records_.push_back(std::make_unique<TweenRecord>(*this));
        record = records_.back().get();
    } else {
        record = free_.back();
        free_.pop_back();
    }
    // Both birth times are stored, because SetRealTime may pick the clock after the record is
    // made.
    record->Reuse(target, now(false), now(true));
    added_.push_back(record);
    return *record;
}

void TweenSystem::Release(TweenRecord& record) {
    // Children left the top-level lists when they were nested, so they return to the pool through
    // their sequence. They go first, since Clear drops the entries that lead to them.
    if (record.timeline()) record.timeline()->ForEachChild([this](TweenRecord& child) { Release(child); });
    record.Clear();
    free_.push_back(&record);
}

void TweenSystem::Update() {
    active_.insert(active_.end(), added_.begin(), added_.end());
    added_.clear();
    const Clock& c = scene_.clock();
    const std::size_t n = active_.size();
    // Game time first, then real time; what starts during the pass waits for the next one.
    for (const bool real : {false, true}) {
        const double delta = real ? c.unscaledDeltaTime : c.deltaTime;
        for (std::size_t i = 0; i < n; ++i) {
            TweenRecord* r = active_[i];
            if (!r || r->realTime != real || r->nested || !r->playing()) continue;
            double dt = delta;
            if (r->fresh) {
                r->fresh = false;
                // A tween born at 2.00 and first updated at 2.03 moves by 0.03, whatever the
                // frame's delta is.
                dt = real ? c.unscaledTime - r->bornReal : c.time - r->bornGame;
            }
            r->Advance(dt);
        }
    }
    std::erase_if(active_, [this](TweenRecord* r) {
        if (!r) return true;
        if (r->alive()) return false;
        Release(*r);
        return true;
    });
}

int TweenSystem::KillAll(const Object& target, bool complete) {
    int killed = 0;
    // Indexes, not iterators: completing a tween can start others.
    for (auto* list : {&active_, &added_}) {
        const std::size_t n = list->size();
        for (std::size_t i = 0; i < n; ++i) {
            TweenRecord* r = (*list)[i];
            if (!r || !r->alive() || !r->targets(target)) continue;
            r->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

// The slot becomes null because Update may be walking active_; the sweep at the end of a pass
// drops it.
void TweenSystem::Nest(TweenRecord& record) {
    record.nested = true;
    for (auto* list : {&added_, &active_}) {
        auto it = std::find(list->begin(), list->end(), &record);
        if (it != list->end()) {
            *it = nullptr;
            return;
        }
    }
}

std::size_t TweenSystem::activeCount() const {
    std::size_t count = 0;
    for (auto* list : {&active_, &added_})
        for (TweenRecord* r : *list)
            if (r && r->alive()) ++count;
    return count;
}

}  // namespace engine::detail
