/*
 * Converts between an object's 3D transform and its planar position and angle, leaving the z
 * position as it was.
 */
#include "engine/physics/internal/body_pose_2d.hpp"

#include <cmath>

namespace engine::detail {

float PlanarAngleRadians(const Transform& t) {
    Vector3 right = t.right();
    return std::atan2(right.y, right.x);
}

void MovePlanar(Transform& t, Vector2 position, float turnRadians) {
    Vector3 p = t.position();
    t.SetPosition({position.x, position.y, p.z});
    if (turnRadians != 0.0f)
        t.SetRotation(Quaternion::AngleAxis(turnRadians * Mathf::Rad2Deg, Vector3::forward()) * t.rotation());
}

float WrapRadians(float angle) {
    const float turn = 2.0f * Mathf::PI;
    // 1.5 pi lies one whole turn up, so it becomes -0.5 pi.
    return angle - turn * std::floor((angle + Mathf::PI) / turn);
}

}  // namespace engine::detail
