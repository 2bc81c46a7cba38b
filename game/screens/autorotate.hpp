#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"

// Spins a transform (its own, unless told otherwise) at `rotationSpeed`
// degrees per second of game time about x, y and z: each frame's turn, built
// from those Euler angles, multiplies the local rotation (`localSpace`) or the
// world rotation on the right, so it turns about the object's own axes.
class Autorotate : public engine::Component {
public:
    engine::Vector3 rotationSpeed;
    bool localSpace = false;

    engine::Transform* Trans() const;
    void SetTrans(engine::Transform* trans);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    // Held through its object, weakly: once that is destroyed nothing turns.
    engine::Ref<engine::GameObject> trans_;
};
