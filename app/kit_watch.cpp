/*
 * Turns the state of a task's tools and pieces into spoken lines by polling. Each watched item is
 * stored with the state last seen, and Look compares that with the item's present state, says the
 * difference and stores the new one. When the task has changed, Follow then drops the old items
 * and takes those under the new task's object, with their present state as the baseline.
 */
#include "app/kit_watch.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "game/tools/new_card.hpp"
#include "game/tools/new_drag_drop.hpp"
#include "game/tools/new_trigger_fade.hpp"
#include "game/tools/straw.hpp"
#include "game/tools/trigger_lock.hpp"

namespace app {
namespace {

// A card counts as scrubbed once its component is switched off.
bool Scrubbed(const NewCard& card) {
    return !card.enabled();
}

bool Polished(const NewTriggerFade& smudge) {
    return !smudge.isActive;
}

// Turns a zero-based index into a player's count: index 1 of 3 gives "2 of 3".
std::string OfAll(std::size_t index, std::size_t count) {
    return std::to_string(index + 1) + " of " + std::to_string(count);
}

// Adds what was found, with the state it is in now.
template <class Seen, class T>
void Take(std::vector<Seen>& into, const std::vector<T*>& found, auto state) {
    // A piece already finished when it is taken is stored as finished, so it is not announced.
    for (T* item : found) into.push_back({item, state(*item)});
}

}  // namespace

void KitWatch::Look(engine::Component* task) {
    for (auto& tool : tools_)
        if (const NewDragDrop* t = tool.what.get(); t && t->IsDragging != tool.state) {
            tool.state = t->IsDragging;
            say_(t->gameObject().name() + (tool.state ? " picked up" : " put down"));
        }
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (const NewCard* card = cards_[i].what.get(); card && Scrubbed(*card) && !cards_[i].state) {
            // The mark is set once and not cleared, so a card that is switched on again is not
            // announced twice.
            cards_[i].state = true;
            say_("card " + OfAll(i, cards_.size()) + " scrubbed");
        }
    for (std::size_t i = 0; i < straws_.size(); ++i) {
        const straw* drain = straws_[i].what.get();
        // The reference is empty once the straw is gone; what it still had to swallow is then left
        // unsaid.
        if (!drain) continue;
        // The straw counts down from what it is to swallow.
        for (; straws_[i].state > drain->count && straws_[i].state > 0; --straws_[i].state)
            say_("trash " +
                 OfAll(static_cast<std::size_t>(strawCounts_[i] - straws_[i].state),
                       static_cast<std::size_t>(strawCounts_[i])) +
                 " swallowed");
    }
    for (auto& lock : locks_)
        if (const TriggerLock* l = lock.what.get(); l && l->isLock != lock.state) {
            lock.state = l->isLock;
            say_(l->gameObject().name() + (lock.state ? " locked" : " free"));
        }
    for (std::size_t i = 0; i < smudges_.size(); ++i)
        if (const NewTriggerFade* smudge = smudges_[i].what.get();
            smudge && Polished(*smudge) && !smudges_[i].state) {
            smudges_[i].state = true;
            say_("smudge " + OfAll(i, smudges_.size()) + " polished");
        }
    // Pieces are gathered only when the task changes, so one added later under the same task is
    // not watched.
    if (task != task_.get()) Follow(task);
}

void KitWatch::Follow(engine::Component* task) {
    task_ = task;
    // A tool still in the hand is put down later, whatever task comes next.
    std::erase_if(tools_, [](const Seen<NewDragDrop, bool>& tool) { return !tool.what || !tool.state; });
    cards_.clear();
    straws_.clear();
    strawCounts_.clear();
    locks_.clear();
    smudges_.clear();
    if (!task) return;
    const engine::GameObject& root = task->gameObject();
    Take(tools_, root.GetComponentsInChildren<NewDragDrop>(true),
         [](const NewDragDrop& t) { return t.IsDragging; });
    Take(cards_, root.GetComponentsInChildren<NewCard>(true), Scrubbed);
    Take(straws_, root.GetComponentsInChildren<straw>(true), [](const straw& s) { return s.count; });
    // Keeps each straw's starting count at the same index as in straws_: the state there counts
    // down, while the total in "2 of 5" must stay.
    for (const auto& drain : straws_) strawCounts_.push_back(drain.state);
    Take(locks_, root.GetComponentsInChildren<TriggerLock>(true),
         [](const TriggerLock& l) { return l.isLock; });
    Take(smudges_, root.GetComponentsInChildren<NewTriggerFade>(true), Polished);
}

}  // namespace app
