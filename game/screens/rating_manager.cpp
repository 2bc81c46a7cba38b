/*
 * Runs a star panel: a tap on a star picks a count, lights that many stars and reveals the rate
 * button, whose click opens the store page for the higher counts. Setup waits for the first
 * update, when the buttons are wired and the platform's address is chosen. The picked count is
 * static, so it outlives a panel, and both the rate button and Rate() go by it. Addresses go
 * through StorePage, which checks them before anything opens.
 */
#include "game/screens/rating_manager.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/core/audio_manager.hpp"
#include "game/screens/store_page.hpp"
#include "services/services.hpp"

namespace {

constexpr const char* kCloseThanks = "CloseThanksRatingPanel";
// The lowest count that leads to the store: 4 and 5 open the page, 1 to 3 do not.
constexpr int kStoreRating = 4;

bool IsStarCount(int n) {
    return n >= 1 && n <= RatingManager::kStars;
}

// The app's own page, or "" when the platform's identifier is refused: an
// empty address is refused again, with a warning, when it is opened.
std::string AppPage(const char* source) {
    return StorePage::AppAddress(source).value_or("");
}

}  // namespace

RatingManager::RatingManager() {
    // Invoke refers to the method by this name, so it is registered before OpenThanksRatingPanel
    // can schedule it.
    RegisterOperation(kCloseThanks, &RatingManager::CloseThanksRatingPanel);
}

void RatingManager::OnFirstUpdate() {
    if (engine::Button* rate = btnRate.get()) {
        // Hidden until SelectingStartsNumber accepts a count on this panel.
        rate->gameObject().SetActive(false);
        rate->onClick.AddListener(*this, &RatingManager::RateClickHandler).Release();
    } else {
        engine::Log::Warning("RatingManager: no rate button; the stars only light up");
    }
    RatingSetup();
}

void RatingManager::RatingSetup() {
    // The list may hold more or fewer than five entries; the smaller size keeps the index inside
    // it and the count within 1 to 5.
    const std::size_t stars = std::min<std::size_t>(starsButtonList.size(), kStars);
    for (std::size_t i = 0; i < stars; ++i) {
        engine::Button* button = starsButtonList[i].get();
        if (!button) continue;
        const int count = static_cast<int>(i) + 1;
        // The Ref is asked again at each tap, so a tap that finds no panel does nothing.
        button->onClick
            .AddListener([self = engine::Ref<RatingManager>(this), count] {
                if (RatingManager* panel = self.get()) panel->SelectingStartsNumber(count);
            })
            .Release();
    }
    switch (services::Services::Device().Platform()) {
        case services::DevicePlatform::IPhone:
            ratingURL = ratingValues.iosURL;
            break;
        case services::DevicePlatform::WebBrowser:
            ratingURL = ratingValues.webglURL;
            break;
        case services::DevicePlatform::Android:
            ratingURL = AppPage("the star panel");
            break;
        // Desktop has no address of its own: ratingURL keeps its value, and an empty one is
        // refused when opened.
        case services::DevicePlatform::Desktop:
            break;
    }
}

// A count outside 1 to 5, such as 0 or 6, changes neither the stars nor the stored count nor the
// button.
void RatingManager::SelectingStartsNumber(int starNumber) {
    TotalStarsNumber(starNumber);
    if (!IsStarCount(starNumber)) return;
    numberOfStars = starNumber;
    if (engine::Button* rate = btnRate.get()) rate->gameObject().SetActive(true);
}

void RatingManager::TotalStarsNumber(int starsNumber) {
    if (IsStarCount(starsNumber)) ColoringControl(starsNumber);
}

void RatingManager::ColoringControl(int starsNumber) {
    int index = 0;
    for (const auto& entry : starsButtonList) {
        if (const engine::Button* button = entry.get())
            if (auto* image = button->GetComponent<engine::Image>())
                image->SetSprite(index < starsNumber ? Star : noStar);
        // Counted for an empty slot too, so the other stars keep their places: with 3 chosen,
        // slots 0 to 2 are lit even if slot 1 is empty.
        ++index;
    }
}

void RatingManager::Rate() {
    if (numberOfStars >= kStoreRating) {
        OpenRatingWebStore(ratingURL);
        OpenThanksRatingPanel();
        engine::Log::Info("Don't Show Again");
    } else if (numberOfStars >= 1) {
        OpenThanksRatingPanel();
        engine::Log::Info("Show in Another Time");
    }
    switch (services::Services::Device().Platform()) {
        case services::DevicePlatform::IPhone:
            ratingURL = engine::Prefs::GetString("IosURL");
            break;
        case services::DevicePlatform::Android:
            ratingURL = AppPage("the star panel");
            break;
        case services::DevicePlatform::WebBrowser:
            ratingURL = engine::Prefs::GetString("WebGLURL");
            break;
        case services::DevicePlatform::Desktop:
            return;
    }
    engine::Prefs::SetInt("isRated", 1);
}

void RatingManager::RatingLater() {
    OpenThanksRatingPanel();
    engine::Log::Info("Show in Another Time");
}

void RatingManager::OpenRatingWebStore(const std::string& storeURL) {
    // Unmarked leaves "noAdsFocus" alone, unlike the rate button's handler.
    StorePage::Open(storeURL, "the star panel", StorePage::Leaving::Unmarked);
}

void RatingManager::OpenThanksRatingPanel() {
    Invoke(kCloseThanks, static_cast<double>(timeForThanksPanel));
}

void RatingManager::RateClickHandler() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PopOn();
    // Stored for a low count as well; only the opening of the store page depends on the count.
    engine::Prefs::SetInt("isRated", 1);
    if (numberOfStars >= kStoreRating)
        StorePage::Open(ratingURL, "the star panel's rate button", StorePage::Leaving::MarksNoAdsFocus);
    gameObject().SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PopOff();
}
