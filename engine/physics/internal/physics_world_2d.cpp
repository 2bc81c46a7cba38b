#include "engine/physics/internal/physics_world_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/internal/body_solver_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {
namespace detail {

std::uint64_t NextPhysicsOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace detail

namespace {

template <class T>
void Insert(std::vector<T>& list, T entry) {
    auto it = std::lower_bound(list.begin(), list.end(), entry.order,
                               [](const T& e, std::uint64_t order) { return e.order < order; });
    if (it != list.end() && it->order == entry.order) return;
    list.insert(it, std::move(entry));
}

template <class T>
void Erase(std::vector<T>& list, std::uint64_t order) {
    auto it = std::lower_bound(list.begin(), list.end(), order,
                               [](const T& e, std::uint64_t o) { return e.order < o; });
    if (it != list.end() && it->order == order) list.erase(it);
}

bool InMask(const Collider2D& c, int layerMask) {
    const int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

// Creation order in, query order out: lowest world z first, creation order
// kept among equal z by the stable sort.
void SortForQuery(std::vector<Collider2D*>& list) {
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(list.size());
    for (Collider2D* c : list) {
        // An undefined z would break the ordering the sort relies on; it goes last.
        float z = c->worldZ();
        keyed.emplace_back(std::isnan(z) ? std::numeric_limits<float>::infinity() : z, c);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene), system_(scene.AddSystem(FrameStage::FixedStep, [this](double seconds) {
          Step(static_cast<float>(seconds));
      })) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    scene_.RemoveSystem(system_);
}

void PhysicsWorld2D::Add(Collider2D& c) {
    Insert(colliders_, Entry<Collider2D>{c.creationOrder(), Ref<Collider2D>(c)});
}

void PhysicsWorld2D::Remove(Collider2D& c) {
    Erase(colliders_, c.creationOrder());
    contacts_.EndAllOf(c);
}

void PhysicsWorld2D::Add(Rigidbody2D& b) {
    Insert(bodies_, Entry<Rigidbody2D>{b.creationOrder(), Ref<Rigidbody2D>(b)});
}

void PhysicsWorld2D::Remove(Rigidbody2D& b) {
    Erase(bodies_, b.creationOrder());
}

void PhysicsWorld2D::Add(HingeJoint2D& j) {
    Insert(joints_, Entry<HingeJoint2D>{j.creationOrder(), Ref<HingeJoint2D>(j)});
}

void PhysicsWorld2D::Remove(HingeJoint2D& j) {
    Erase(joints_, j.creationOrder());
}

std::vector<Collider2D*> PhysicsWorld2D::LiveColliders(int layerMask) const {
    std::vector<Collider2D*> out;
    out.reserve(colliders_.size());
    for (const auto& e : colliders_)
        if (Collider2D* c = e.ref.get(); c && c->isActiveAndEnabled() && InMask(*c, layerMask))
            out.push_back(c);
    return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : LiveColliders(layerMask))
        if (ShapeContains(c->worldShape(), point)) hits.push_back(c);
    SortForQuery(hits);
    return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask) const {
    auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    const Vector2 unit = direction.normalized();
    if (unit == Vector2::zero() || !(distance > 0.0f)) {
        Collider2D* c = OverlapPoint(origin, layerMask);
        return c ? RaycastHit2D{Ref<Collider2D>(c), origin, 0.0f} : RaycastHit2D{};
    }
    std::vector<Collider2D*> live = LiveColliders(layerMask);
    SortForQuery(live);
    RaycastHit2D best;
    for (Collider2D* c : live) {
        auto d = RayDistance(c->worldShape(), origin, unit, distance);
        // Strictly nearer only, so equal distances keep the query order.
        if (d && (!best || *d < best.distance)) best = {Ref<Collider2D>(c), origin + unit * *d, *d};
    }
    return best;
}

void PhysicsWorld2D::Step(float seconds) {
    if (!(seconds > 0.0f)) return;
    std::vector<Rigidbody2D*> bodies;
    for (const auto& e : bodies_)
        if (Rigidbody2D* b = e.ref.get(); b && b->isActiveAndEnabled()) bodies.push_back(b);
    std::vector<HingeJoint2D*> joints;
    for (const auto& e : joints_)
        if (HingeJoint2D* j = e.ref.get(); j && j->isActiveAndEnabled()) joints.push_back(j);
    BodySolver2D::Step(bodies, joints, gravity_, seconds);
    contacts_.Update(FindTouchingPairs());
}

std::vector<ContactPair2D> PhysicsWorld2D::FindTouchingPairs() const {
    struct Candidate {
        Collider2D* collider;
        WorldShape2D shape;
        const Rigidbody2D* body;
    };
    std::vector<Candidate> all;
    // Layers play no part in contacts, so every live collider takes part.
    for (const auto& e : colliders_) {
        Collider2D* c = e.ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        WorldShape2D shape = c->worldShape();
        const Bounds2D& b = shape.bounds;
        // Shapes at undefined or infinite places meet nothing (and would upset the sweep).
        if (b.empty || !std::isfinite(b.min.x) || !std::isfinite(b.max.x) || !std::isfinite(b.min.y) ||
            !std::isfinite(b.max.y))
            continue;
        all.push_back({c, std::move(shape), c->attachedRigidbody()});
    }
    // Sweep along x: after sorting by the left edge, a collider can only meet the
    // ones that start before its right edge ends.
    std::vector<std::size_t> byLeft(all.size());
    for (std::size_t i = 0; i < byLeft.size(); ++i) byLeft[i] = i;
    std::stable_sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) {
        return all[a].shape.bounds.min.x < all[b].shape.bounds.min.x;
    });
    std::vector<ContactPair2D> pairs;
    for (std::size_t i = 0; i < byLeft.size(); ++i) {
        const Candidate& p = all[byLeft[i]];
        for (std::size_t k = i + 1; k < byLeft.size(); ++k) {
            const Candidate& q = all[byLeft[k]];
            if (q.shape.bounds.min.x > p.shape.bounds.max.x) break;
            if (!p.collider->isTrigger() && !q.collider->isTrigger()) continue;
            if (&p.collider->gameObject() == &q.collider->gameObject()) continue;
            if (p.body && p.body == q.body) continue;
            if (!ShapesOverlap(p.shape, q.shape)) continue;
            const bool pFirst = p.collider->creationOrder() < q.collider->creationOrder();
            Collider2D* a = pFirst ? p.collider : q.collider;
            Collider2D* b = pFirst ? q.collider : p.collider;
            pairs.push_back({a->creationOrder(), b->creationOrder(), Ref<Collider2D>(a), Ref<Collider2D>(b)});
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const ContactPair2D& x, const ContactPair2D& y) {
        return x.a != y.a ? x.a < y.a : x.b < y.b;
    });
    return pairs;
}

}  // namespace engine
