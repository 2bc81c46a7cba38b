#pragma once

#include "engine/core/component.hpp"

// Base for behaviours that appear, cycle every frame and disappear with their object.
class ToggleBehaviour : public engine::Component {
protected:
    virtual void OnAppear() = 0;
    virtual void OnCyclic() = 0;
    virtual void OnDisappear() = 0;

    void OnEnabled() override { OnAppear(); }
    void OnUpdate() override { OnCyclic(); }
    void OnDisabled() override { OnDisappear(); }
};
