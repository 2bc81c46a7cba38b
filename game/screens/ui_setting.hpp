#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The settings popup over play.
class UISetting : public Dialog<UISetting> {
public:
    engine::Ref<engine::GameObject> main;  // the panel that pops in and out

    static void Show() { Popup::Show<UISetting>(); }
    static void Hide() { Popup::Hide<UISetting>(); }
};
