#pragma once

// A collision zone of a vehicle theme that stage templates still name. It
// keeps its reference so that such content stays valid, but a contact does
// nothing and the task it names is never told.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Quillon::Velvane::BreakingBadRV {
class LadderRemove;
}

namespace Quillon::Velvane::BreakingBadRVlic {

class LadderCollision : public engine::Component {
public:
    engine::Ref<BreakingBadRV::LadderRemove> ladderRemove{};

protected:
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
    void OnTriggerStay(engine::Collider2D& /*other*/) override {}

private:
    void CheckThreshold() {}
    void RemoveScratch(engine::GameObject* /*otherObj*/) {}
};

}  // namespace Quillon::Velvane::BreakingBadRVlic
