#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/screens/dialog.hpp"

// The screen shown while a vehicle is being restored.
class UIGameplay : public Dialog<UIGameplay> {
public:
    engine::Ref<engine::GameObject> btnNextLevel;
};
