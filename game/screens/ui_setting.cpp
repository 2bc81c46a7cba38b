/*
 * Wires the popup's two buttons once, at the first update; an unset store button is skipped, and
 * the address is read at each tap.
 */
#include "game/screens/ui_setting.hpp"

#include "game/screens/click_feedback.hpp"
#include "game/screens/store_page.hpp"

void UISetting::OnFirstUpdate() {
    Popup::CloseOnClick<UISetting>(btnBack.get());
    if (engine::Button* store = btnPP.get())
        store->onClick.AddListener(*this, &UISetting::OpenStorePage).Release();
}

void UISetting::OpenStorePage() {
    PlayClickFeedback();
    StorePage::Open(storeAddress, "the settings' store button", StorePage::Leaving::Unmarked);
}
