#pragma once

#include "engine/core/component.hpp"

namespace Tarsk {

// A gentle hover: each enable kills its object's tweens where they stand and
// starts an endless back-and-forth local rise of 0.1 units over 2 s
// (InOutQuad). A hover cut short leaves the object up to 0.1 above where it
// began, and the next hover starts from there.
class FlyEffect : public engine::Component {
protected:
    void OnEnabled() override;
};

}  // namespace Tarsk
