#pragma once

#include <cstdint>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class GameObject;

// The pose of one scene object relative to its parent. World values are derived
// on demand from the chain of parents (nothing is cached, so a parent's move is
// seen at once). Scale is per axis and applied before rotation.
//
// Every change of the local pose or the parent stamps the transform with a new
// value of one process-wide counter, so a cache of anything derived from world
// poses can tell at a glance whether it is still good.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;
    // Keeps the world pose by default, adjusting the local values to the new parent.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    // Rotations are renormalised only when they have drifted from unit length
    // beyond rounding, so a rotation read and written back is kept bit for bit
    // (Euler-built ones are unit only to within rounding).
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = Unit(q);
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) {
        localRotation_ = Quaternion::Euler(deg);
        Touch();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }

    // The stamp of this transform's last local change (or of its parenting).
    std::uint64_t version() const { return version_; }
    // The largest stamp along this transform and its parents: it grows whenever
    // anything that moves this transform in the world changes.
    std::uint64_t hierarchyVersion() const;
    // The last stamp handed out to any transform; unchanged means nothing moved.
    static std::uint64_t latestVersion() { return latestVersion_; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    // Turns forward (+z) toward a world point, up as near `worldUp` as that
    // allows; a point at the object's own position leaves the rotation as it is.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    // World scale as the product of the chain's scales (exact without rotations
    // between non-uniform scales, an approximation otherwise).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // Points take position, rotation and scale; directions only rotation.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }

private:
    static Quaternion Unit(const Quaternion& q);
    friend class GameObject;  // re-parenting stamps the transform

    void Touch() { version_ = ++latestVersion_; }

    static inline std::uint64_t latestVersion_ = 0;

    GameObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t version_ = 0;
};

}  // namespace engine
