#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

// Gives the button on its object the click sound and the click haptic.
class BtnClickSound : public engine::Component {
protected:
    void OnFirstUpdate() override;

private:
    engine::Ref<engine::Button> _button;
};
