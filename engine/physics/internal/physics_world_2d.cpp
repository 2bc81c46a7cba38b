/*
 * Holds a scene's active colliders, bodies and joints and moves them on by one fixed step at a
 * time. Components enter and leave through Add and Remove, with bodies and joints in lists sorted
 * by creation order and colliders handed to the broad phase. A step solves the motion, finds the
 * touching pairs at the new poses and passes them to the contacts. Point and ray queries go
 * straight to the broad phase and can run between steps.
 */
#include "engine/physics/internal/physics_world_2d.hpp"

#include <algorithm>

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

// Keeps the list sorted and free of duplicates: an entry whose order is already present is
// dropped.
template <class T>
void Insert(std::vector<T>& list, T entry) {
    auto it = std::lower_bound(list.begin(), list.end(), entry.order,
                               [](const T& e, std::uint64_t order) { return e.order < order; });
    if (it != list.end() && it->order == entry.order) return;
    list.insert(it, std::move(entry));
}

// Does nothing if the order is absent, so removing twice is harmless.
template <class T>
void Erase(std::vector<T>& list, std::uint64_t order) {
    auto it = std::lower_bound(list.begin(), list.end(), order,
                               [](const T& e, std::uint64_t o) { return e.order < o; });
    if (it != list.end() && it->order == order) list.erase(it);
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene), system_(scene.AddSystem(FrameStage::FixedStep, [this](double seconds) {
          Step(static_cast<float>(seconds));
      })) {}

PhysicsWorld2D::~PhysicsWorld2D() {
    // The registered callback captures `this`, so it has to go before the members it uses are
    // destroyed.
    scene_.RemoveSystem(system_);
}

void PhysicsWorld2D::Add(Collider2D& c) {
    broad_.Add(c);
}

void PhysicsWorld2D::Remove(Collider2D& c) {
    broad_.Remove(c);
    // Leaving the broad phase does not mark a collider as changed, so without this its old pairs
    // would be kept by the next pair search.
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

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int layerMask) const {
    std::vector<Collider2D*> hits;
    broad_.AllAt(point, layerMask, hits);
    return hits;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask) const {
    return broad_.FirstAt(point, layerMask);
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
    const Vector2 unit = direction.normalized();
    // Written as a negation so that a NaN distance also takes the point query.
    if (unit == Vector2::zero() || !(distance > 0.0f)) {
        Collider2D* c = OverlapPoint(origin, layerMask);
        return c ? RaycastHit2D{Ref<Collider2D>(c), origin, 0.0f} : RaycastHit2D{};
    }
    return broad_.Raycast(origin, unit, distance, layerMask);
}

void PhysicsWorld2D::Step(float seconds) {
    // Turns away NaN as well as zero and negative times.
    if (!(seconds > 0.0f)) return;
    liveBodies_.clear();
    for (const auto& e : bodies_)
        if (Rigidbody2D* b = e.ref.get(); b && b->isActiveAndEnabled()) liveBodies_.push_back(b);
    liveJoints_.clear();
    for (const auto& e : joints_)
        if (HingeJoint2D* j = e.ref.get(); j && j->isActiveAndEnabled()) liveJoints_.push_back(j);
    // The order matters: pairs are searched after the solver has moved the objects, and contacts_
    // must still hold the last step's pairs during that search, so it is updated last.
    BodySolver2D::Step(liveBodies_, liveJoints_, gravity_, seconds);
    broad_.FindTouchingPairs(contacts_, touching_);
    contacts_.Update(touching_);
}

}  // namespace engine
