#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/screens/dialog.hpp"
#include "game/screens/popup.hpp"

// The rating popup over play. A tap on a star rates the game: four or five
// stars send the player to the app's store page, any rating is stored under
// "Rateus", announced as GameEvent::Rateus, and closes the popup. One rating
// per opening: a star tapped while the popup shrinks away changes nothing.
class UIRateus : public Dialog<UIRateus> {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Sprite starOn;
    engine::Sprite starOff;
    std::vector<engine::Ref<engine::Image>> listStar;  // the first star first
    engine::Ref<engine::GameObject> main;              // the panel that pops in and out

    static void Show() { Popup::Show<UIRateus>(); }
    static void Hide() { Popup::Hide<UIRateus>(); }

    // The star buttons' handler, bound by the template with each star's count.
    // A count past the last star lights them all; below 1, none.
    void SetStar(int star);

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;

private:
    void ShowStars(int lit);

    bool rated_ = false;
};
