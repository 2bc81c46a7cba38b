#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/btn_clean.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The stage list popup over play: one button per stage of the running vehicle,
// refreshed from the stored progress each time the popup is switched on.
// Buttons are the template's; a vehicle with more stages than buttons shows
// only the first ones, and a run of stages with one name only its first.
class UICleanlist : public Dialog<UICleanlist> {
public:
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<btnClean>> listBtnClean;  // display order
    engine::Ref<engine::GameObject> main;             // the panel that pops in and out
    int stageUnlock = 0;                              // the listed vehicle's stored furthest stage
    int levelCurrent = 0;                             // the listed vehicle

    static void Show() { Popup::Show<UICleanlist>(); }
    static void Hide() { Popup::Hide<UICleanlist>(); }

    void RenderButton();

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;

private:
    void SwitchAllOff();
};
