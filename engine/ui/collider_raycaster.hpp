#pragma once

// Lets the event system hit scene objects as well as UI: put it beside a camera
// and the 2D colliders seen through that camera become pointer targets.
//
//   camera.gameObject().AddComponent<engine::ColliderRaycaster>();
//   piece.AddComponent<engine::BoxCollider2D>();  // a DragHandler on `piece` now gets drags
//
// Only the hit test changes. The topmost UI image under the pointer still wins;
// where there is none, each raycaster that is active and enabled, beside an
// active and enabled camera, in the order the raycasters were made, asks 2D
// physics for the first collider at the pointer's world point (lowest world z,
// then creation order; triggers count, disabled colliders and inactive objects
// never do), and the first raycaster with a hit gives its collider's object.
// From there on the object is treated as a UI hit: events bubble up its
// parents, drags start past the threshold, the release goes to the pressed
// object. EventSystem::IsPointerOverUI and RaycastAll stay UI only.
//
// The world point is where the pointer's ray through the camera meets the
// plane z = 0 (for a ray along that plane, the point one unit in front).

#include <cstdint>

#include "engine/core/component.hpp"

namespace engine {

class Camera;

class ColliderRaycaster : public Component {
public:
    ColliderRaycaster();

    // Only colliders whose object's layer bit is set; every layer by default.
    int layerMask() const { return layerMask_; }
    void SetLayerMask(int mask) { layerMask_ = mask; }

    // The camera it looks through while both are live; none otherwise.
    Camera* eventCamera() const;
    // Rises with every raycaster made: raycasters are asked in this order.
    std::uint64_t creationOrder() const { return creationOrder_; }

protected:
    void OnEnabled() override;

private:
    std::uint64_t creationOrder_;
    int layerMask_ = ~0;
    bool enlisted_ = false;
};

}  // namespace engine
