#pragma once

// The colliders of one scene as the queries and the trigger step see them. For
// each active and enabled collider it keeps the world shape with its bounds, the
// world z, what the contact rules ask (trigger flag, object, attached body) and a
// leaf in Box2D's dynamic bounding-box tree, whose boxes are the bounds grown by
// a margin so that small moves leave the tree alone. A shape with no points or
// with an undefined or infinite place gets no leaf: nothing finds it and it
// touches nothing.
//
// The cache is brought up to date by stamps before every query and step: each
// transform's hierarchyVersion, each collider's settingsVersion and a count of
// bodies made and ended. While none of the process-wide counters behind them
// moved, that costs nothing; otherwise every cached collider compares its own
// stamps and only the changed ones are built again.
//
// Queries answer in the public order: lowest world z first (an undefined z
// last), then creation order. Trigger pairs: a pair where neither collider
// changed since the last step keeps the last step's answer; a changed collider
// looks for its partners in the tree. Scratch buffers are kept between calls, so
// nothing allocates per query once they have grown.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/physics/internal/shape_2d.hpp"
#include "engine/physics/internal/trigger_contacts_2d.hpp"
#include "engine/physics/raycast_hit_2d.hpp"

class b2DynamicTree;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

namespace detail {
// A new stamp for a collider whose shape or trigger flag changed.
std::uint64_t StampColliderSettings();
std::uint64_t LatestColliderSettings();
// Called as a body is made and as it ends.
void CountBodyChange();
std::uint64_t BodyChanges();
}  // namespace detail

class BroadPhase2D {
public:
    BroadPhase2D();
    ~BroadPhase2D();
    BroadPhase2D(const BroadPhase2D&) = delete;
    BroadPhase2D& operator=(const BroadPhase2D&) = delete;

    // A collider joins as it becomes active and enabled and leaves as that ends,
    // which is always before it is destroyed.
    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

    // None for a collider that is not in.
    const WorldShape2D* ShapeOf(const Collider2D& collider);
    Collider2D* FirstAt(Vector2 point, int layerMask);
    // Replaces the contents of `out`.
    void AllAt(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    // `unit` has length 1 and `distance` is above 0. Nearest first, ties in
    // query order.
    RaycastHit2D Raycast(Vector2 origin, Vector2 unit, float distance, int layerMask);

    // This step's touching pairs, sorted by (a, b), into `out`; `last` holds the
    // contacts of the last step (less those that ended since).
    void FindTouchingPairs(const TriggerContacts2D& last, std::vector<ContactPair2D>& out);

private:
    struct Proxy {
        Collider2D* collider = nullptr;  // none: a free slot
        const Transform* transform = nullptr;
        const GameObject* object = nullptr;
        const Rigidbody2D* body = nullptr;
        std::uint64_t order = 0;
        std::uint64_t poseVersion = 0;
        std::uint64_t settingsVersion = 0;
        WorldShape2D shape;
        float zKey = 0.0f;  // world z, an undefined one read as +infinity
        int leaf = -1;      // in the tree; -1 for none
        bool trigger = false;
        bool changed = false;  // since the last step's pair search
    };
    struct PointHits;
    struct FirstPointHit;
    struct RayHits;
    struct PairSearch;

    static bool QueryBefore(const Proxy& a, const Proxy& b);
    bool InMask(const Proxy& p, int layerMask) const;
    // Where the collider of that creation order is, or would go, in byOrder_.
    std::vector<int>::iterator Position(std::uint64_t order);
    Proxy* Find(std::uint64_t order);
    Proxy& ProxyOfLeaf(int leaf);
    void Refresh();
    void Build(Proxy& p);
    void MarkChanged(Proxy& p);
    bool ChangedSinceStep(std::uint64_t order) const;

    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<Proxy> slots_;
    std::vector<int> freeSlots_;
    std::vector<int> byOrder_;            // slots of the colliders in, by creation order
    std::vector<std::uint64_t> changed_;  // creation orders, since the last step
    Bounds2D reach_;                      // covers every leaf (and some gone since): clips rays
    std::uint64_t seenPoses_ = 0;
    std::uint64_t seenSettings_ = 0;
    std::uint64_t seenBodies_ = 0;
    bool unbuilt_ = false;  // a collider came in since the last refresh
    std::vector<const Proxy*> hits_;
    std::vector<ContactPair2D> kept_;
    std::vector<ContactPair2D> found_;
};

}  // namespace engine
