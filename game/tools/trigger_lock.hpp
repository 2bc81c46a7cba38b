#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/collider_2d.hpp"

// A socket: a 2D trigger that holds a piece tagged "LockRig" while it lies
// inside. The piece's body turns static and its image (a plain Image on the
// piece, never drawn) fully opaque; when it leaves, the body turns dynamic and
// the image shows at 0.6. A piece without a body or an image gets the rest.
class TriggerLock : public engine::Component {
public:
    static constexpr float kFreeAlpha = 0.6f;

    // True while at least one locked piece is inside.
    bool isLock = false;

protected:
    void OnTriggerBegin(engine::Collider2D& other) override;
    void OnTriggerEnd(engine::Collider2D& other) override;

private:
    int locked_ = 0;
};
