/*
 * Builds star panels in code and checks what choosing stars and rating do to the stored keys, the
 * opened addresses, the sounds and the panel itself. Two paths are compared: the rate button,
 * which closes the panel and can mark noAdsFocus, and Rate, which thanks the player and leaves
 * that marker alone. The address a panel opens depends on the device platform, so the platform is
 * chosen before the panel's first frame. Results are read from the fixture's store, device call
 * list and log, which tests clear between cases.
 */
#include "game/screens/rating_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/screens/popup_world.hpp"

namespace {

using screens_test::PopupWorld;
using services::DevicePlatform;

// The address expected on Android: the store page prefix followed by the package identifier the
// device reports when a test sets none.
constexpr const char* kAppPage = "https://store.example.com/apps/com.example.restoration";
constexpr const char* kIosPage = "https://apps.example.com/ios/restoration";

// A star panel as a template makes one: five star buttons, the rate button,
// and two buttons of its own bound to Rate and RatingLater.
class StarPanel : public PopupWorld {
protected:
    // The star count is static, so a choice would outlive its panel and reach the next test unless
    // it is reset on both sides.
    StarPanel() { RatingManager::numberOfStars = 0; }
    ~StarPanel() override { RatingManager::numberOfStars = 0; }

    // Sets the platform first, then fills in the panel while its object is off, so that it wakes
    // with its fields in place. The panel is returned after its first frame, with its address
    // already chosen. A smaller star count or withRate = false leaves parts out.
    RatingManager& Build(DevicePlatform platform, int stars = RatingManager::kStars, bool withRate = true) {
        services.device.SetPlatform(platform);
        auto& object = scene.CreateObject("StarPanel");
        object.SetActive(false);
        auto& panel = object.AddComponent<RatingManager>();
        panel.Star = engine::Sprite::Create("lit", {0, 0, 8, 8});
        panel.noStar = engine::Sprite::Create("unlit", {0, 0, 8, 8});
        panel.timeForThanksPanel = 2;
        panel.ratingURL = "https://store.example.com/authored";
        panel.ratingValues = RatingValues("Rate us", "Thanks", 2, kIosPage, "https://web.example.com/play");
        panel.starsButtonList.clear();
        for (int i = 0; i < stars; ++i) {
            auto& star = object.CreateChild("Star" + std::to_string(i + 1));
            star.AddComponent<engine::Image>();
            panel.starsButtonList.push_back(&star.AddComponent<engine::Button>());
        }
        if (withRate) panel.btnRate = &object.CreateChild("BtnRate").AddComponent<engine::Button>();
        auto& later = object.CreateChild("BtnLater").AddComponent<engine::Button>();
        later.onClick.AddAuthored(engine::Ref<RatingManager>(panel), &RatingManager::RatingLater);
        auto& now = object.CreateChild("BtnRateNow").AddComponent<engine::Button>();
        now.onClick.AddAuthored(engine::Ref<RatingManager>(panel), &RatingManager::Rate);
        object.SetActive(true);
        Frames(1);
        return panel;
    }

    // Counts stars by sprite name and passes over empty entries, which one test puts into the
    // list.
    static int Lit(const RatingManager& panel) {
        int lit = 0;
        for (const auto& star : panel.starsButtonList)
            if (star) lit += star->GetComponent<engine::Image>()->sprite().name() == "lit";
        return lit;
    }
};

TEST_F(StarPanel, AChosenStarLightsTheStarsAndShowsTheRateButton) {
    RatingManager& panel = Build(DevicePlatform::Android);
    EXPECT_FALSE(panel.btnRate->gameObject().activeSelf());
    EXPECT_EQ(panel.ratingURL, kAppPage);
    ClearFeedback();
    panel.starsButtonList[2]->Click();
    EXPECT_EQ(Lit(panel), 3);
    EXPECT_EQ(RatingManager::numberOfStars, 3);
    EXPECT_TRUE(panel.btnRate->gameObject().activeSelf());
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Haptics(), 0);
    // 6 lies beyond the five stars, so the call is refused and the earlier choice of 3 stands.
    panel.SelectingStartsNumber(6);
    EXPECT_EQ(Lit(panel), 3) << "not a star count";
    EXPECT_EQ(RatingManager::numberOfStars, 3);
}

TEST_F(StarPanel, TheRateButtonMarksTheGameRatedAndSendsHighRatingsToTheStorePage) {
    struct Case {
        int star;
        bool toStore;
    };
    for (const Case& c : {Case{5, true}, Case{3, false}}) {
        SCOPED_TRACE(c.star);
        store.DeleteAll();
        // Cleared before Build, so the single pop in and pop out expected below cover the panel's
        // whole life in this case. Clearing the store likewise keeps the first case's isRated from
        // satisfying the second.
        ClearFeedback();
        RatingManager& panel = Build(DevicePlatform::Android);
        // Stars are numbered from 1 and the list from 0: star 5 is entry 4.
        panel.starsButtonList[static_cast<std::size_t>(c.star - 1)]->Click();
        panel.btnRate->Click();
        EXPECT_EQ(store.GetInt("isRated"), 1);
        EXPECT_EQ(store.GetInt("noAdsFocus"), c.toStore ? 1 : 0);
        EXPECT_EQ(OpenedAddresses(),
                  c.toStore ? std::vector<std::string>{kAppPage} : std::vector<std::string>{});
        EXPECT_FALSE(panel.gameObject().activeSelf());
        EXPECT_EQ(Plays("pop in"), 1);
        EXPECT_EQ(Plays("pop out"), 1);
        EXPECT_EQ(Clicks(), 0);
    }
}

TEST_F(StarPanel, RateThanksTheLowRatingsOpensTheStoreForHighOnesAndMarksTheGameRated) {
    struct Case {
        int stars;
        const char* line;
        bool toStore;
    };
    // The case without stars comes first, while the shared count is still the fixture's 0. It
    // marks the game rated but neither thanks nor opens the store.
    for (const Case& c : {Case{0, nullptr, false}, Case{2, "Show in Another Time", false},
                          Case{4, "Don't Show Again", true}}) {
        SCOPED_TRACE(c.stars);
        store.DeleteAll();
        ClearFeedback();
        RatingManager& panel = Build(DevicePlatform::Android);
        if (c.stars > 0) panel.SelectingStartsNumber(c.stars);
        panel.Rate();
        EXPECT_EQ(store.GetInt("isRated"), 1);
        EXPECT_EQ(OpenedAddresses(),
                  c.toStore ? std::vector<std::string>{kAppPage} : std::vector<std::string>{});
        // Unlike the rate button, Rate opens the store page without marking noAdsFocus.
        EXPECT_FALSE(store.HasKey("noAdsFocus"));
        EXPECT_EQ(panel.IsInvoking("CloseThanksRatingPanel"), c.stars > 0);
        EXPECT_EQ(log.Contains("Show in Another Time") || log.Contains("Don't Show Again"),
                  c.line != nullptr);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "CloseThanksRatingPanel"));
        // Just past the panel's 2 s thanks time, so the pending close has come due. The log is
        // checked again for a warning that names it.
        Run(2.1);
        EXPECT_FALSE(panel.IsInvoking("CloseThanksRatingPanel"));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "CloseThanksRatingPanel"));
    }
}

TEST_F(StarPanel, RatingLaterOnlyThanks) {
    RatingManager& panel = Build(DevicePlatform::Android);
    panel.RatingLater();
    EXPECT_TRUE(panel.IsInvoking("CloseThanksRatingPanel"));
    EXPECT_TRUE(log.Contains("Show in Another Time"));
    // Putting the rating off must not mark the game rated, though it thanks the player just as a
    // low rating does.
    EXPECT_FALSE(store.HasKey("isRated"));
}

// After a rating an iPhone build takes "IosURL", which nothing writes: the
// next opening has no address, and refuses it.
TEST_F(StarPanel, AnIphoneBuildWithoutAStoredAddressRefusesTheNextOpening) {
    RatingManager& panel = Build(DevicePlatform::IPhone);
    EXPECT_EQ(panel.ratingURL, kIosPage);
    panel.SelectingStartsNumber(5);
    panel.Rate();
    EXPECT_EQ(OpenedAddresses(), std::vector<std::string>{kIosPage});
    EXPECT_EQ(panel.ratingURL, "");
    EXPECT_EQ(store.GetInt("isRated"), 1);
    // Drops the opening made by Rate, so that the list below shows only what the rate button does.
    ClearFeedback();
    panel.btnRate->Click();
    EXPECT_TRUE(OpenedAddresses().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the star panel's rate button"));
    // A refused opening leaves no focus marker, since the player never left the game.
    EXPECT_FALSE(store.HasKey("noAdsFocus"));
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "the panel still closes";
}

TEST_F(StarPanel, ADesktopBuildKeepsItsAuthoredAddressAndRateEndsBeforeMarkingTheGameRated) {
    RatingManager& panel = Build(DevicePlatform::Desktop);
    EXPECT_EQ(panel.ratingURL, "https://store.example.com/authored");
    panel.SelectingStartsNumber(5);
    panel.Rate();
    EXPECT_EQ(OpenedAddresses(), std::vector<std::string>{"https://store.example.com/authored"});
    // Rate opens the page and ends there. On Android and iPhone the same call goes on to write
    // isRated.
    EXPECT_FALSE(store.HasKey("isRated"));
}

TEST_F(StarPanel, AWebBuildTakesItsAddressFromTheSettingsThenFromTheStore) {
    // Stored before the panel is built, yet the panel starts with the address from its rating
    // values. Only Rate replaces it with the stored one.
    store.SetString("WebGLURL", "https://web.example.com/stored");
    RatingManager& panel = Build(DevicePlatform::WebBrowser);
    EXPECT_EQ(panel.ratingURL, "https://web.example.com/play");
    panel.Rate();
    EXPECT_EQ(panel.ratingURL, "https://web.example.com/stored");
}

TEST_F(StarPanel, MissingStarsOrRateButtonAreSkipped) {
    RatingManager& panel = Build(DevicePlatform::Android, 3, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no rate button"));
    // The empty entry moves the third star from index 2 to index 3. Its click still reports 3,
    // because its handler was bound before the move.
    panel.starsButtonList.insert(panel.starsButtonList.begin() + 1, nullptr);
    panel.starsButtonList[3]->Click();  // the third star: a handler was given to it
    EXPECT_EQ(RatingManager::numberOfStars, 3);
    // Five stars are asked of a list with four entries, one of them empty: the three that exist
    // light up and the rest is skipped.
    panel.SelectingStartsNumber(5);
    EXPECT_EQ(Lit(panel), 3) << "every star there is lights";
}

// The title and message, and the two addresses, are neighbouring strings, so swapped arguments
// would still compile. The distinct values here would show such a swap.
TEST(RatingValuesRecord, TheFiveValueFormSetsEveryValue) {
    const RatingValues values("Title", "Message", 3, "https://ios.example.com", "https://web.example.com");
    EXPECT_EQ(values.titleValue, "Title");
    EXPECT_EQ(values.messageValue, "Message");
    EXPECT_EQ(values.tnaksPanelTime, 3);
    EXPECT_EQ(values.iosURL, "https://ios.example.com");
    EXPECT_EQ(values.webglURL, "https://web.example.com");
    const RatingValues empty;
    EXPECT_EQ(empty.tnaksPanelTime, 0);
    EXPECT_TRUE(empty.iosURL.empty());
}

}  // namespace
