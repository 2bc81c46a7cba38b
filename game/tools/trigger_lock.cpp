/*
 * Locks tagged pieces as they enter the trigger and frees them as they leave, keeping a count so
 * that `isLock` holds while other pieces remain.
 */
#include "game/tools/trigger_lock.hpp"

#include <algorithm>

#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/image.hpp"

namespace {

bool IsLockRig(const engine::Collider2D& collider) {
    return collider.gameObject().CompareTag("LockRig");
}

void Show(engine::Collider2D& piece, engine::RigidbodyType2D type, float alpha) {
    if (engine::Rigidbody2D* body = piece.attachedRigidbody()) body->SetBodyType(type);
    if (engine::Image* image = piece.GetComponent<engine::Image>()) image->SetColor({1, 1, 1, alpha});
}

}  // namespace

void TriggerLock::OnTriggerBegin(engine::Collider2D& other) {
    if (!IsLockRig(other)) return;
    Show(other, engine::RigidbodyType2D::Static, 1.0f);
    ++locked_;
    isLock = true;
}

void TriggerLock::OnTriggerEnd(engine::Collider2D& other) {
    if (!IsLockRig(other)) return;
    Show(other, engine::RigidbodyType2D::Dynamic, kFreeAlpha);
    // Kept at 0 or above, so an exit without a counted entry cannot cancel a later lock. With two
    // pieces inside, one leaving gives 1 and `isLock` stays true.
    locked_ = std::max(0, locked_ - 1);
    isLock = locked_ > 0;
}
