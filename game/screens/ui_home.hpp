#pragma once

#include "game/screens/dialog.hpp"

// The home screen with the level list.
class UIHome : public Dialog<UIHome> {
public:
    static void Show() { Open(); }
    static void Hide() { Close(); }
};
