#pragma once

// Game code's entry to the 2D physics of the current scene (Scene::Current()).
// With no current scene, queries find nothing and gravity reads the default.
//
//   if (auto* hit = engine::Physics2D::OverlapPoint(Vector2(world)))
//       if (hit == collider) Tap();
//
// Query order and contact rules: see physics_world_2d.hpp and collider_2d.hpp.

#include <limits>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/physics/internal/physics_world_2d.hpp"
#include "engine/physics/raycast_hit_2d.hpp"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = PhysicsWorld2D::kAllLayers;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // The first collider at the point (lowest world z, then creation order).
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = AllLayers);
};

}  // namespace engine
