#pragma once

#include "game/screens/dialog.hpp"

// The loading screen that starts the screen flow.
class UILoading : public Dialog<UILoading> {
public:
    static void Show() { Open(); }
    static void Hide() { Close(); }
};
