#pragma once

// One fixed step of the bodies and hinge joints: velocities from gravity, forces
// and damping, then joint impulses solved in turn (sequential impulses with
// warm starting), then positions, then a few passes that pull joint anchors and
// limits straight, then the poses written back to the objects. Bodies and
// joints are visited in creation order, so the result never depends on memory.

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class Rigidbody2D;
class HingeJoint2D;

class BodySolver2D {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Both lists hold active and enabled components, in creation order.
    static void Step(const std::vector<Rigidbody2D*>& bodies, const std::vector<HingeJoint2D*>& joints,
                     Vector2 gravity, float seconds);
};

}  // namespace engine
