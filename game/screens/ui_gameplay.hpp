#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/dialog.hpp"

// The screen shown while a vehicle is being restored.
class UIGameplay : public Dialog<UIGameplay> {
public:
    engine::Ref<engine::Button> btnNextLevel;
};
