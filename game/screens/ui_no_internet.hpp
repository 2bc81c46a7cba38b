#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The popup the running stage shows while the device is offline. It has no
// buttons: only Hide closes it.
class UINoInternet : public Dialog<UINoInternet> {
public:
    engine::Ref<engine::GameObject> main;  // the panel that pops in

    static void Show() { Popup::Show<UINoInternet>(); }
    // Closes at once, without the popup animation, and gives play back when
    // the notice was open and no other popup over play is.
    static void Hide();
};
