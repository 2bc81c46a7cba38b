#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The stage list popup over play.
class UICleanlist : public Dialog<UICleanlist> {
public:
    engine::Ref<engine::GameObject> main;  // the panel that pops in and out

    static void Show() { Popup::Show<UICleanlist>(); }
    static void Hide() { Popup::Hide<UICleanlist>(); }
};
