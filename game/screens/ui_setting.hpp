#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The settings popup over play: the sound, music and vibration switches (each a
// switch_ON), a back button and a button to the app's store page.
class UISetting : public Dialog<UISetting> {
public:
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnPP;
    engine::Ref<engine::GameObject> main;  // the panel that pops in and out
    // What the store-page button opens, set by the template; checked before
    // each opening like every address the game hands the platform.
    std::string storeAddress;

    static void Show() { Popup::Show<UISetting>(); }
    static void Hide() { Popup::Hide<UISetting>(); }

protected:
    void OnFirstUpdate() override;

private:
    // The popup stays open, and play off, while the player looks at the page.
    void OpenStorePage();
};
