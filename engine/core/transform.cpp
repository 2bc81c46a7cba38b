/*
 * Derives world poses from local ones by recursing through the parents, and turns world values
 * back into local ones in the setters. The owning GameObjects hold the hierarchy; a transform only
 * asks its owner for the parent. Each setter ends in Touch, which caches keyed on the version
 * stamps depend on.
 */
#include "engine/core/transform.hpp"

#include <cmath>
#include <limits>

#include "engine/core/game_object.hpp"

namespace engine {

Quaternion Transform::Unit(const Quaternion& q) {
    // The tolerance, about 4.8e-7, applies to the squared length, which avoids a square root.
    constexpr float kRounding = 4 * std::numeric_limits<float>::epsilon();
    return std::fabs(Quaternion::Dot(q, q) - 1.0f) <= kRounding ? q : Quaternion::Normalize(q);
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// The maximum is enough because stamps come from one growing counter: with a child at 5 and its
// parent restamped to 9, the result rises to 9.
std::uint64_t Transform::hierarchyVersion() const {
    std::uint64_t v = version_;
    for (const Transform* p = parent(); p; p = p->parent())
        if (p->version_ > v) v = p->version_;
    return v;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    owner_.SetParent(parent ? &parent->gameObject() : nullptr, keepWorldPose);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then translate: scale 2 at position (1, 0, 0), unrotated, takes (3, 0,
    // 0) to (7, 0, 0).
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* p = parent();
    // The outermost parent is undone first, the reverse of TransformPoint.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto div = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y),
            div(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touch();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* p = parent();
    // rotation() computes parent * local, so the parent's inverse must multiply from the left.
    localRotation_ = Unit(p ? Quaternion::Inverse(p->rotation()) * world : world);
    Touch();
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 toPoint = worldPoint - position();
    if (toPoint.normalized() == Vector3::zero()) return;
    SetRotation(Quaternion::LookRotation(toPoint, worldUp));
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
