/*
 * Steers a 2D body at a target by rewriting its velocity, and tints two UI images on a tagged
 * trigger contact. OnEnabled() caches the body that OnUpdate() needs.
 */
#include "game/tools/auto_move.hpp"

#include "engine/core/log.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/ui/image.hpp"

namespace {

void Tint(const engine::GameObject& object, const engine::Color& color) {
    if (engine::Image* image = object.GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace

void AutoMove::OnEnabled() {
    r2d = GetComponent<engine::Rigidbody2D>();
    rotate = transform().rotation();
    if (!r2d) engine::Log::Warning("AutoMove on \"" + gameObject().name() + "\" has no 2D body to steer");
}

void AutoMove::OnUpdate() {
    if (!isMove) return;
    engine::Rigidbody2D* body = r2d.get();
    const engine::GameObject* goal = target.get();
    if (!body || !goal) return;
    // Normalizing keeps distance out of the speed: an offset of (3, 4, 0) becomes (0.6, 0.8, 0),
    // so speed 5 gives velocity (3, 4). A z difference counts in the length too and slows the 2D
    // motion.
    const engine::Vector3 direction = (goal->transform().position() - transform().position()).normalized();
    body->SetVelocity(engine::Vector2(direction) * speed);
}

void AutoMove::OnTriggerBegin(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Heo")) return;
    Tint(gameObject(), {0, 0, 1, 1});
    Tint(other.gameObject(), {0, 1, 1, 1});
}
