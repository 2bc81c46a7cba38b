#pragma once

// A component that stage templates still name. It keeps its hook so that such
// content stays valid, but switching it on raises nothing.

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"

namespace Quillon::Velvane {

class TaskOnEnable : public engine::Component {
public:
    engine::Hook<> onEnable{};

protected:
    void OnEnabled() override {}
};

}  // namespace Quillon::Velvane
