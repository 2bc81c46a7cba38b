#pragma once

// How a body reads and writes its object's pose in the plane. Rotation about z
// is read from where the object's x axis points, so tilts about x or y (which a
// 2D scene should not have) do not disturb it, and writing composes a turn about
// z onto the current rotation so such tilts survive.

#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"

namespace engine::detail {

float PlanarAngleRadians(const Transform& t);
void MovePlanar(Transform& t, Vector2 position, float turnRadians);
// Wraps into [-pi, pi).
float WrapRadians(float angle);

}  // namespace engine::detail
