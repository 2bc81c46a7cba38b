#include "game/screens/ui_rateus.hpp"

#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/game_event.hpp"
#include "game/screens/click_feedback.hpp"
#include "game/screens/store_page.hpp"

namespace {

// Ratings from this many stars send the player to the store page.
constexpr int kStoreRating = 4;

}  // namespace

void UIRateus::OnEnabled() {
    rated_ = false;
    ShowStars(0);
}

void UIRateus::OnFirstUpdate() {
    Popup::CloseOnClick<UIRateus>(btnClose.get());
}

void UIRateus::SetStar(int star) {
    if (rated_) return;
    rated_ = true;
    PlayClickFeedback();
    ShowStars(star);
    // A refused store address leaves a warning; the rating itself still counts.
    if (star >= kStoreRating) StorePage::OpenApp("the rating popup", StorePage::Leaving::MarksNoAdsFocus);
    engine::Prefs::SetInt("Rateus", 1);
    Eventon<GameEvent>::Trigger(GameEvent::Rateus);
    Hide();
}

void UIRateus::ShowStars(int lit) {
    int index = 0;
    for (const auto& entry : listStar) {
        if (engine::Image* image = entry.get()) image->SetSprite(index < lit ? starOn : starOff);
        ++index;
    }
}
