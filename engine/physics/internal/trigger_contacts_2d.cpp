/*
 * Compares each step's touching pairs with the contacts held so far and sends begin, stay and end
 * calls to the two objects. Update first merges both sorted lists into the new contact list and a
 * list of events, and only then delivers, so callbacks see the finished state. Since a callback
 * can change contacts_, delivery works by key and looks contacts up afresh, and the heard flags
 * decide who is owed an end.
 */
#include "engine/physics/internal/trigger_contacts_2d.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {
namespace {

// Orders by the first number, then the second: (1,5) comes before (2,3). Find and the merge in
// Update both depend on this one order.
bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

}  // namespace

TriggerContacts2D::Contact* TriggerContacts2D::Find(std::uint64_t a, std::uint64_t b) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), std::pair(a, b),
                               [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& k) {
                                   return KeyLess(c.pair.a, c.pair.b, k.first, k.second);
                               });
    return it != contacts_.end() && it->pair.a == a && it->pair.b == b ? &*it : nullptr;
}

void TriggerContacts2D::Update(std::vector<ContactPair2D>& touching) {
    // Taken out of the members while the calls run, in case one of them steps
    // the physics again.
    std::vector<Contact> merged = std::move(merged_);
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, Event>> events = std::move(events_);
    merged.clear();
    events.clear();
    std::size_t i = 0, j = 0;
    while (i < contacts_.size() || j < touching.size()) {
        // Both flags are set when the keys are equal or, alone, when the other list has run out.
        // Held (1,2), (1,4) against touching (1,2), (2,3) gives stay for (1,2), end for (1,4) and
        // begin for (2,3).
        bool takeOld = j == touching.size() ||
                       (i < contacts_.size() &&
                        !KeyLess(touching[j].a, touching[j].b, contacts_[i].pair.a, contacts_[i].pair.b));
        bool takeNew = i == contacts_.size() ||
                       (j < touching.size() &&
                        !KeyLess(contacts_[i].pair.a, contacts_[i].pair.b, touching[j].a, touching[j].b));
        if (takeOld && takeNew) {
            merged.push_back(std::move(contacts_[i++]));
            ++j;
            events.push_back({{merged.back().pair.a, merged.back().pair.b}, Event::Stay});
        } else if (takeOld) {
            merged.push_back(std::move(contacts_[i++]));
            // An ending contact stays in the list until its own event is delivered, so that ends
            // keep their place in key order.
            merged.back().ending = true;
            events.push_back({{merged.back().pair.a, merged.back().pair.b}, Event::End});
        } else {
            merged.push_back(Contact{std::move(touching[j++])});
            events.push_back({{merged.back().pair.a, merged.back().pair.b}, Event::Begin});
        }
    }
    contacts_.swap(merged);
    merged.clear();
    merged_ = std::move(merged);
    // Callbacks may end contacts (a collider switched off or destroyed), so each
    // event looks its contact up again instead of holding on to it.
    for (const auto& [key, event] : events) Deliver(key.first, key.second, event);
    events_ = std::move(events);
}

void TriggerContacts2D::Deliver(std::uint64_t a, std::uint64_t b, Event event) {
    Contact* c = Find(a, b);
    if (!c) return;
    if (event == Event::End) {
        // Moved out and erased before the calls go out: callbacks may reshape contacts_, which
        // would leave c dangling, and must not find this contact again.
        Contact ended = std::move(*c);
        contacts_.erase(contacts_.begin() + (c - contacts_.data()));
        Finish(ended);
        return;
    }
    const TriggerPhase phase = event == Event::Begin ? TriggerPhase::Begin : TriggerPhase::Stay;
    Ref<Collider2D> ra = c->pair.colliderA, rb = c->pair.colliderB;
    // Set before the call, so that if the callback ends the contact, this object still hears the
    // end. heardB is still false then, so the other object hears neither begin nor end.
    if (event == Event::Begin) c->heardA = true;
    if (c->heardA && ra && rb) ra->gameObject().SendTrigger(phase, *rb);
    // The call may have erased or moved the contact, so the old pointer cannot be used again.
    c = Find(a, b);
    if (!c || c->ending) return;
    if (event == Event::Begin) c->heardB = true;
    if (c->heardB && ra && rb) rb->gameObject().SendTrigger(phase, *ra);
}

void TriggerContacts2D::Finish(const Contact& ended) {
    // Both colliders are still in memory here: a collider ends its contacts from
    // its disable step, before the engine lets it go.
    Collider2D* a = ended.pair.colliderA.get();
    Collider2D* b = ended.pair.colliderB.get();
    if (!a || !b) return;
    if (ended.heardA) a->gameObject().SendTrigger(TriggerPhase::End, *b);
    if (ended.heardB) b->gameObject().SendTrigger(TriggerPhase::End, *a);
}

void TriggerContacts2D::EndAllOf(const Collider2D& collider) {
    const std::uint64_t order = collider.creationOrder();
    std::vector<Contact> ended, kept;
    // Splitting in one pass keeps both lists in key order. contacts_ is replaced before the first
    // end call, so callbacks no longer find these contacts.
    for (Contact& c : contacts_)
        (c.pair.a == order || c.pair.b == order ? ended : kept).push_back(std::move(c));
    contacts_ = std::move(kept);
    for (const Contact& c : ended) Finish(c);
}

}  // namespace engine
