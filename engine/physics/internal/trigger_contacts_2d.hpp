#pragma once

// The trigger contacts of one scene and the calls they produce. Each contact is
// a pair of colliders keyed by their creation order (lower first); every step's
// calls go out in key order, each to the lower collider's object first, then to
// the other's. An object hears the end of a contact only when it heard the
// begin, so each object sees begin, stays, end, whatever the callbacks do to the
// contact in between (switching a collider off ends its contacts at once).

#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class Collider2D;

struct ContactPair2D {
    std::uint64_t a = 0;  // creation order of colliderA, lower than b
    std::uint64_t b = 0;
    Ref<Collider2D> colliderA;
    Ref<Collider2D> colliderB;
};

class TriggerContacts2D {
public:
    // This step's overlapping pairs, sorted by (a, b) without repeats: new pairs
    // begin, kept pairs stay, missing ones end. Takes the pairs out of `touching`.
    void Update(std::vector<ContactPair2D>& touching);
    // Ends the collider's contacts now; called as it stops being active and enabled.
    void EndAllOf(const Collider2D& collider);
    std::size_t count() const { return contacts_.size(); }
    // The contacts held now, in key order.
    const ContactPair2D& pair(std::size_t index) const { return contacts_[index].pair; }

private:
    struct Contact {
        ContactPair2D pair;
        bool ending = false;
        bool heardA = false;  // colliderA's object was told the contact began
        bool heardB = false;
    };
    enum class Event { Begin, Stay, End };

    Contact* Find(std::uint64_t a, std::uint64_t b);
    void Deliver(std::uint64_t a, std::uint64_t b, Event event);
    static void Finish(const Contact& ended);

    std::vector<Contact> contacts_;  // sorted by (a, b)
    // Kept between steps so that a step allocates nothing once they have grown.
    std::vector<Contact> merged_;
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, Event>> events_;
};

}  // namespace engine
