/*
 * Keeps one proxy per collider in reusable slots and answers point, ray and touching-pair searches
 * from them. A sorted list of slot numbers gives creation order, and each tree leaf stores its
 * slot number, which leads a tree hit back to its proxy. Each search first refreshes the proxies
 * whose stamps moved, then lets the tree offer candidates to a small callback struct that runs the
 * exact shape test. Rebuilding a proxy or changing its body also notes its creation order in a
 * list, which the pair search uses up once per step.
 */
#include "engine/physics/internal/broad_phase_2d.hpp"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {
namespace detail {
namespace {
std::uint64_t colliderSettings = 0;
std::uint64_t bodyChanges = 0;
}  // namespace

std::uint64_t StampColliderSettings() {
    // Counts before returning, so the first stamp is 1 and 0 is never handed out.
    return ++colliderSettings;
}
std::uint64_t LatestColliderSettings() {
    return colliderSettings;
}
void CountBodyChange() {
    ++bodyChanges;
}
std::uint64_t BodyChanges() {
    return bodyChanges;
}

}  // namespace detail

namespace {

// Comparisons with NaN are all false, so one undefined corner would upset the tree's box tests;
// such bounds are kept out here.
bool Finite(const Bounds2D& b) {
    return !b.empty && std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y);
}

b2AABB ToBox(const Bounds2D& b) {
    b2AABB box;
    box.lowerBound = {b.min.x, b.min.y};
    box.upperBound = {b.max.x, b.max.y};
    return box;
}

Vector2 Middle(const Bounds2D& b) {
    return (b.min + b.max) * 0.5f;
}

// An empty box has no corners to compare, so the first real box replaces it instead of being
// merged with it.
void Grow(Bounds2D& into, const Bounds2D& b) {
    if (into.empty) {
        into = b;
        return;
    }
    into.min = {std::min(into.min.x, b.min.x), std::min(into.min.y, b.min.y)};
    into.max = {std::max(into.max.x, b.max.x), std::max(into.max.y, b.max.y)};
}

}  // namespace

BroadPhase2D::BroadPhase2D() : tree_(std::make_unique<b2DynamicTree>()) {}

BroadPhase2D::~BroadPhase2D() = default;

// A strict order even for equal z, because creation orders differ; it relies on zKey never being
// NaN, which Build sees to.
bool BroadPhase2D::QueryBefore(const Proxy& a, const Proxy& b) {
    return a.zKey != b.zKey ? a.zKey < b.zKey : a.order < b.order;
}

bool BroadPhase2D::InMask(const Proxy& p, int layerMask) const {
    const int layer = p.object->layer();
    // The range check comes first because shifting by a negative count or by 32 is undefined. With
    // mask 5 (binary 101), layer 2 gives 5 >> 2 = 1 and passes, while layer 1 gives 2, whose low
    // bit is 0.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

std::vector<int>::iterator BroadPhase2D::Position(std::uint64_t order) {
    return std::lower_bound(byOrder_.begin(), byOrder_.end(), order,
                            [&](int slot, std::uint64_t o) { return slots_[slot].order < o; });
}

// The pointer goes into slots_, so it holds only until Add makes that vector grow.
BroadPhase2D::Proxy* BroadPhase2D::Find(std::uint64_t order) {
    auto it = Position(order);
    return it != byOrder_.end() && slots_[*it].order == order ? &slots_[*it] : nullptr;
}

BroadPhase2D::Proxy& BroadPhase2D::ProxyOfLeaf(int leaf) {
    // The leaf carries a slot number rather than an address, so it stays right when slots_ grows
    // and moves its proxies.
    return slots_[reinterpret_cast<std::uintptr_t>(tree_->GetUserData(leaf))];
}

void BroadPhase2D::Add(Collider2D& collider) {
    const std::uint64_t order = collider.creationOrder();
    auto at = Position(order);
    if (at != byOrder_.end() && slots_[*at].order == order) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    // `at` is still valid here, since only slots_ and freeSlots_ were touched after the search
    // that found it.
    byOrder_.insert(at, slot);
    Proxy& p = slots_[slot];
    p.collider = &collider;
    p.transform = &collider.transform();
    p.object = &collider.gameObject();
    p.order = order;
    p.leaf = -1;
    // A reused slot still has the stamps of its former collider; clearing them keeps a chance
    // match from passing for an up-to-date shape.
    p.poseVersion = p.settingsVersion = 0;
    p.changed = false;
    // Built at the next refresh, so that a collider added and then sized in the
    // same call chain goes into the tree once, at its real size.
    unbuilt_ = true;
}

void BroadPhase2D::Remove(const Collider2D& collider) {
    auto at = Position(collider.creationOrder());
    if (at == byOrder_.end() || slots_[*at].collider != &collider) return;
    const int slot = *at;
    Proxy& p = slots_[slot];
    if (p.leaf >= 0) tree_->DestroyProxy(p.leaf);
    // The shape keeps its storage for the next collider in this slot.
    p.leaf = -1;
    p.collider = nullptr;
    p.transform = nullptr;
    p.object = nullptr;
    p.body = nullptr;
    // The order may stay behind in changed_, where the pair search finds no proxy for it. Clearing
    // the flag lets the slot's next collider be marked afresh.
    p.changed = false;
    byOrder_.erase(at);
    freeSlots_.push_back(slot);
}

void BroadPhase2D::Refresh() {
    const std::uint64_t poses = Transform::latestVersion();
    const std::uint64_t settings = detail::LatestColliderSettings();
    const std::uint64_t bodies = detail::BodyChanges();
    if (!unbuilt_ && poses == seenPoses_ && settings == seenSettings_ && bodies == seenBodies_) return;
    // A new proxy has to be compared even if no counter moved since the last refresh, hence
    // unbuilt_ in both tests. The body test below does without it, because Build reads the body
    // itself.
    const bool posesMoved = unbuilt_ || poses != seenPoses_;
    const bool settingsMoved = unbuilt_ || settings != seenSettings_;
    unbuilt_ = false;
    const bool bodiesMoved = bodies != seenBodies_;
    seenPoses_ = poses;
    seenSettings_ = settings;
    seenBodies_ = bodies;
    // Gathered again from nothing on each full pass: Build adds the rebuilt proxies and the other
    // branch the untouched ones.
    reach_ = {};
    for (int slot : byOrder_) {
        Proxy& p = slots_[slot];
        if ((posesMoved && p.transform->hierarchyVersion() != p.poseVersion) ||
            (settingsMoved && p.collider->settingsVersion() != p.settingsVersion)) {
            Build(p);
        } else {
            if (bodiesMoved) {
                const Rigidbody2D* body = p.collider->attachedRigidbody();
                // A different body leaves the world shape as it is but can change which pairs are
                // allowed, so the proxy is only marked, not rebuilt.
                if (body != p.body) {
                    p.body = body;
                    MarkChanged(p);
                }
            }
            if (p.leaf >= 0) Grow(reach_, p.shape.bounds);
        }
    }
}

void BroadPhase2D::Build(Proxy& p) {
    Collider2D& c = *p.collider;
    p.poseVersion = p.transform->hierarchyVersion();
    p.settingsVersion = c.settingsVersion();
    // Taken before BuildWorldShape overwrites the bounds, as the move below is measured from the
    // old middle.
    const Vector2 was = p.leaf >= 0 ? Middle(p.shape.bounds) : Vector2();
    c.BuildWorldShape(p.shape);
    const float z = p.transform->position().z;
    p.zKey = std::isnan(z) ? std::numeric_limits<float>::infinity() : z;
    p.trigger = c.isTrigger();
    p.body = c.attachedRigidbody();
    // The proxy stays in its slot without a leaf and is still marked changed below, so its earlier
    // pairs are not carried over. It gets a leaf again once a later build has finite bounds.
    if (!Finite(p.shape.bounds)) {
        if (p.leaf >= 0) tree_->DestroyProxy(p.leaf);
        p.leaf = -1;
    } else if (p.leaf < 0) {
        const auto slot = static_cast<std::uintptr_t>(&p - slots_.data());
        p.leaf = tree_->CreateProxy(ToBox(p.shape.bounds), reinterpret_cast<void*>(slot));
    } else {
        // The tree stretches a leaf along its last move, expecting more of the same.
        Vector2 moved = Middle(p.shape.bounds) - was;
        // Finite corners can still add up past the float range: with min and max both at 3e38 the
        // middle is infinite, and infinity minus infinity is NaN.
        if (!std::isfinite(moved.x) || !std::isfinite(moved.y)) moved = {};
        tree_->MoveProxy(p.leaf, ToBox(p.shape.bounds), {moved.x, moved.y});
    }
    if (p.leaf >= 0) Grow(reach_, p.shape.bounds);
    MarkChanged(p);
}

void BroadPhase2D::MarkChanged(Proxy& p) {
    // The flag keeps a proxy that is rebuilt several times between steps from being listed each
    // time.
    if (p.changed) return;
    p.changed = true;
    changed_.push_back(p.order);
}

// Right only while changed_ is sorted, which FindTouchingPairs does before its first call.
bool BroadPhase2D::ChangedSinceStep(std::uint64_t order) const {
    return std::binary_search(changed_.begin(), changed_.end(), order);
}

// The result points into the cache, so a later Add or rebuild can invalidate or change it. A shape
// without a leaf is still returned.
const WorldShape2D* BroadPhase2D::ShapeOf(const Collider2D& collider) {
    Refresh();
    const Proxy* p = Find(collider.creationOrder());
    return p && p->collider == &collider ? &p->shape : nullptr;
}

struct BroadPhase2D::FirstPointHit {
    BroadPhase2D& bp;
    Vector2 point;
    int layerMask;
    const Proxy* best = nullptr;

    // Returning true makes the tree go on. It offers leaves in no useful order, so the search
    // cannot stop at the first hit: a collider at z 0 may come before one at z -1 that must win.
    bool QueryCallback(int leaf) {
        const Proxy& p = bp.ProxyOfLeaf(leaf);
        // Cheapest tests first: most leaves the tree offers miss on the bounds.
        if (!NearBounds(p.shape, point) || (best && !QueryBefore(p, *best))) return true;
        if (bp.InMask(p, layerMask) && ShapeContains(p.shape, point)) best = &p;
        return true;
    }
};

Collider2D* BroadPhase2D::FirstAt(Vector2 point, int layerMask) {
    Refresh();
    FirstPointHit hit{*this, point, layerMask};
    b2AABB box;
    box.lowerBound = box.upperBound = {point.x, point.y};
    tree_->Query(&hit, box);
    return hit.best ? hit.best->collider : nullptr;
}

struct BroadPhase2D::PointHits {
    BroadPhase2D& bp;
    Vector2 point;
    int layerMask;

    bool QueryCallback(int leaf) {
        const Proxy& p = bp.ProxyOfLeaf(leaf);
        if (NearBounds(p.shape, point) && bp.InMask(p, layerMask) && ShapeContains(p.shape, point))
            bp.hits_.push_back(&p);
        return true;
    }
};

void BroadPhase2D::AllAt(Vector2 point, int layerMask, std::vector<Collider2D*>& out) {
    Refresh();
    hits_.clear();
    PointHits hits{*this, point, layerMask};
    b2AABB box;
    box.lowerBound = box.upperBound = {point.x, point.y};
    tree_->Query(&hits, box);
    // The pointers in hits_ stay good through the sort and copy because nothing is added to slots_
    // meanwhile.
    std::sort(hits_.begin(), hits_.end(), [](const Proxy* a, const Proxy* b) { return QueryBefore(*a, *b); });
    out.clear();
    for (const Proxy* p : hits_) out.push_back(p->collider);
}

struct BroadPhase2D::RayHits {
    BroadPhase2D& bp;
    Vector2 origin;
    Vector2 unit;
    float distance;
    int layerMask;
    const Proxy* best = nullptr;
    float bestDistance = 0.0f;

    float RayCastCallback(const b2RayCastInput&, int leaf) {
        const Proxy& p = bp.ProxyOfLeaf(leaf);
        if (!bp.InMask(p, layerMask)) return -1.0f;
        // Measured along the full distance asked for, not the shortened segment the tree walks, so
        // the clipping never alters a result.
        auto d = RayDistance(p.shape, origin, unit, distance);
        if (d && (!best || *d < bestDistance || (*d == bestDistance && QueryBefore(p, *best)))) {
            best = &p;
            bestDistance = *d;
        }
        // Negative: go on without shortening the ray, so ties are all seen.
        return -1.0f;
    }
};

RaycastHit2D BroadPhase2D::Raycast(Vector2 origin, Vector2 unit, float distance, int layerMask) {
    Refresh();
    if (reach_.empty || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return {};
    // The tree wants a segment with two finite ends: as far as the farthest corner
    // of everything placed is all a ray can meet.
    float reach = 0.0f;
    for (Vector2 corner :
         {reach_.min, reach_.max, Vector2(reach_.min.x, reach_.max.y), Vector2(reach_.max.x, reach_.min.y)})
        reach = std::max(reach, (corner - origin).magnitude());
    // The distance may be infinite, hence the cut. If the farthest corner is 12 away, the segment
    // is 13 long; the extra 1 keeps rounding from ending it short of that corner.
    const float length = std::min(distance, reach + 1.0f);
    RayHits hits{*this, origin, unit, distance, layerMask};
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    const Vector2 end = origin + unit * length;
    input.p2 = {end.x, end.y};
    input.maxFraction = 1.0f;
    if (std::isfinite(end.x) && std::isfinite(end.y)) {
        tree_->RayCast(&hits, input);
    } else {
        // Something lies so far out that the segment has no finite end: try them all.
        for (int slot : byOrder_)
            if (slots_[slot].leaf >= 0) hits.RayCastCallback(input, slots_[slot].leaf);
    }
    if (!hits.best) return {};
    return {Ref<Collider2D>(hits.best->collider), origin + unit * hits.bestDistance, hits.bestDistance};
}

struct BroadPhase2D::PairSearch {
    BroadPhase2D& bp;
    const Proxy& p;

    bool QueryCallback(int leaf) {
        const Proxy& q = bp.ProxyOfLeaf(leaf);
        // A pair of two changed colliders is taken from the earlier one's search.
        if (&q == &p || (q.changed && q.order < p.order)) return true;
        if (!p.trigger && !q.trigger) return true;
        // Two colliders without a body both hold null, which must not count as sharing one.
        if (p.object == q.object || (p.body && p.body == q.body)) return true;
        if (!ShapesOverlap(p.shape, q.shape)) return true;
        const Proxy& a = p.order < q.order ? p : q;
        const Proxy& b = p.order < q.order ? q : p;
        bp.found_.push_back({a.order, b.order, Ref<Collider2D>(a.collider), Ref<Collider2D>(b.collider)});
        return true;
    }
};

void BroadPhase2D::FindTouchingPairs(const TriggerContacts2D& last, std::vector<ContactPair2D>& out) {
    // After this the proxies match the poses the solver just wrote, and everything that moved is
    // in changed_.
    Refresh();
    // A collider switched off and on again since the last step is in twice.
    std::sort(changed_.begin(), changed_.end());
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
    kept_.clear();
    for (std::size_t i = 0; i < last.count(); ++i) {
        const ContactPair2D& c = last.pair(i);
        // Pairs with a changed collider are dropped here and come back only if the search below
        // finds them again.
        if (!ChangedSinceStep(c.a) && !ChangedSinceStep(c.b)) kept_.push_back(c);
    }
    found_.clear();
    for (std::uint64_t order : changed_) {
        const Proxy* p = Find(order);
        if (!p || !p->changed || p->leaf < 0) continue;
        PairSearch search{*this, *p};
        tree_->Query(&search, ToBox(p->shape.bounds));
    }
    // Cleared in a loop of its own, since PairSearch reads the flags of both partners until the
    // last search is done.
    for (std::uint64_t order : changed_)
        if (Proxy* p = Find(order)) p->changed = false;
    changed_.clear();
    auto byKey = [](const ContactPair2D& x, const ContactPair2D& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    };
    std::sort(found_.begin(), found_.end(), byKey);
    out.clear();
    // Merging needs both lists sorted; kept_ has the order of `last`. No pair is in both, as a
    // kept one has no changed collider and a found one has at least one.
    std::merge(std::make_move_iterator(kept_.begin()), std::make_move_iterator(kept_.end()),
               std::make_move_iterator(found_.begin()), std::make_move_iterator(found_.end()),
               std::back_inserter(out), byKey);
}

}  // namespace engine
