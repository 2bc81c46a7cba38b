/*
 * Forwards each call to the physics world of the current scene, looked up anew every time, so a
 * change of scene needs no notice here. Reads and queries fall back to a default or an empty
 * result without a world.
 */
#include "engine/physics/physics_2d.hpp"

#include "engine/core/scene.hpp"

namespace engine {
namespace {

// Queries never make the module: a scene without colliders has nothing to find.
PhysicsWorld2D* CurrentWorld() {
    Scene* s = Scene::Current();
    return s ? s->FindModule<PhysicsWorld2D>() : nullptr;
}

}  // namespace

Vector2 Physics2D::gravity() {
    PhysicsWorld2D* w = CurrentWorld();
    return w ? w->gravity() : Vector2(0.0f, PhysicsWorld2D::kDefaultGravity);
}

void Physics2D::SetGravity(Vector2 gravity) {
    // Asks for the module itself rather than searching for it, since the value needs a world to
    // hold it; without a current scene the call does nothing.
    if (Scene* s = Scene::Current()) s->Module<PhysicsWorld2D>().SetGravity(gravity);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    PhysicsWorld2D* w = CurrentWorld();
    return w ? w->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsWorld2D* w = CurrentWorld();
    return w ? w->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld2D* w = CurrentWorld();
    return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

}  // namespace engine
