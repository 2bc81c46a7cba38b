#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/screens/rating_values.hpp"

// A self-contained star panel: five star buttons, a rate button that shows
// once a star is chosen, a per-platform store address and a thanks step. It
// keeps its own marker "isRated". Rate() and RatingLater() are for the
// template to bind to buttons of its own, never to btnRate, whose handler
// already opens the store page.
class RatingManager : public engine::Component {
public:
    static constexpr int kStars = 5;

    engine::Sprite Star;    // a lit star
    engine::Sprite noStar;  // an unlit star
    std::string ratingURL;  // what the rate button opens; set by platform
    bool isRated = false;
    int timeForThanksPanel = 0;  // seconds of game time
    // The last chosen star count, 1 to 5, shared by every panel; 0 until a
    // star is chosen. Lives for the run of the game and is not stored.
    static inline int numberOfStars = 0;
    // Five empty slots until the template fills them.
    std::vector<engine::Ref<engine::Button>> starsButtonList =
        std::vector<engine::Ref<engine::Button>>(kStars);
    RatingValues ratingValues;
    engine::Ref<engine::Button> btnRate;  // hidden until a star is chosen

    RatingManager();

    void RatingSetup();
    void TotalStarsNumber(int starsNumber);
    void ColoringControl(int starsNumber);
    void SelectingStartsNumber(int starNumber);
    void Rate();
    void RatingLater();
    void OpenAndCloseRatingPanel(bool /*openPanel*/) {}
    void OpenRatingWebStore(const std::string& storeURL);
    void OpenThanksRatingPanel();
    void CloseThanksRatingPanel() {}

protected:
    void OnFirstUpdate() override;

private:
    void RateClickHandler();
};
