#pragma once

// The 2D physics state of one scene (a scene module, made by the first collider,
// body or joint that becomes active and enabled). It runs in the frame's fixed
// steps: bodies and joints first, then trigger contacts with their calls.
// Colliders are seen through BroadPhase2D (cached world shapes in a bounding-box
// tree). Everything it keeps is ordered by creation, never by address or hash,
// so two runs of the same scene give the same results.
//
// Query order: colliders that answer a point (or a zero-length ray) come lowest
// world z first, then in creation order. Disabled colliders and colliders on
// inactive objects are never hit; triggers are. A layer mask keeps the
// colliders whose object's layer bit is set.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/frame_stage.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/internal/broad_phase_2d.hpp"
#include "engine/physics/internal/trigger_contacts_2d.hpp"
#include "engine/physics/raycast_hit_2d.hpp"

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

namespace detail {
// One sequence for colliders, bodies and joints: creation order across them all.
std::uint64_t NextPhysicsOrder();
}  // namespace detail

class PhysicsWorld2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kDefaultGravity = -9.81f;

    explicit PhysicsWorld2D(Scene& scene);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 gravity) { gravity_ = gravity; }

    std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers) const;
    Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers) const;
    // The nearest collider along the ray, ties in query order. A zero direction
    // or a distance of 0 or less is a ray of zero length, answered like the point
    // query at the origin.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = kAllLayers) const;

    std::size_t contactCount() const { return contacts_.count(); }
    // The collider's world shape as queries and contacts see it; none for a
    // collider that is not active and enabled.
    const WorldShape2D* CachedShape(const Collider2D& collider) const { return broad_.ShapeOf(collider); }

    // One fixed step of `seconds`; the frame calls it through FrameStage::FixedStep.
    void Step(float seconds);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class HingeJoint2D;

    template <class T>
    struct Entry {
        std::uint64_t order;
        Ref<T> ref;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(HingeJoint2D& joint);
    void Remove(HingeJoint2D& joint);

    Scene& scene_;
    SystemId system_;
    Vector2 gravity_{0.0f, kDefaultGravity};
    // Only what is active and enabled, each by creation order. The cache behind
    // the colliders is brought up to date by the queries too, hence mutable.
    mutable BroadPhase2D broad_;
    std::vector<Entry<Rigidbody2D>> bodies_;
    std::vector<Entry<HingeJoint2D>> joints_;
    TriggerContacts2D contacts_;
    // Kept between steps so that a step allocates nothing once they have grown.
    std::vector<Rigidbody2D*> liveBodies_;
    std::vector<HingeJoint2D*> liveJoints_;
    std::vector<ContactPair2D> touching_;
};

}  // namespace engine
