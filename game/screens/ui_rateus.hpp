#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The rating popup over play.
class UIRateus : public Dialog<UIRateus> {
public:
    engine::Ref<engine::GameObject> main;  // the panel that pops in and out

    static void Show() { Popup::Show<UIRateus>(); }
    static void Hide() { Popup::Hide<UIRateus>(); }
};
