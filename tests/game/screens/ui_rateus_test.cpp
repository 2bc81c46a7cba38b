/*
 * Covers the rating popup and CheckRate, which hides an object once the game is rated. Choosing a
 * star lights the row up to it, opens the store page for four or more, stores "Rateus", announces
 * GameEvent::Rateus on the event bus and lets the popup close over the next frames. CheckRate
 * meets the popup only through that stored key and that event, so the value has to be stored
 * before the announcement. RatingPopup tests the popup side, RatedWatcher the listener alone, and
 * the last test both together.
 */
#include "game/screens/ui_rateus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/eventon.hpp"
#include "game/core/game_event.hpp"
#include "game/screens/check_rate.hpp"
#include "tests/game/screens/popup_world.hpp"

namespace {

using screens_test::PopupWorld;

// Compared as a whole string, so a change in how the address is put together shows up here.
constexpr const char* kAppPage = "https://store.example.com/apps/com.example.restoration";

// Adds one for each star whose picture is the lit one. The popup must exist and no slot may be
// empty, as both are dereferenced unchecked.
int LitStars() {
    int lit = 0;
    for (const auto& star : UIRateus::Instance()->listStar) lit += star->sprite().name() == "star lit";
    return lit;
}

class RatingPopup : public PopupWorld {
protected:
    RatingPopup() {
        announced_ = Eventon<GameEvent>::EventStatic.AddCallable([this](GameEvent e) { heard.push_back(e); });
    }

    std::vector<GameEvent> heard;

private:
    // Declared after heard and so destroyed before it: the callback's connection goes while the
    // vector it fills still exists.
    engine::Connection announced_;
};

// Three stars stay in the game, four and up go to the store. Counts outside the row are accepted:
// 9 lights all five and goes to the store, 0 lights none and does not, yet both are stored and
// announced as a rating.
TEST_F(RatingPopup, AStarRatesTheGameAndHighRatingsGoToTheStorePageFirst) {
    struct Case {
        int star;
        bool tapped;  // on its button, as a player does; past five, called as the handler
        int lit;
        bool toStore;
    };
    for (const Case& c : {Case{3, true, 3, false}, Case{4, true, 4, true}, Case{5, true, 5, true},
                          Case{9, false, 5, true}, Case{0, false, 0, false}}) {
        SCOPED_TRACE(c.star);
        // Without this, the "Rateus" and "noAdsFocus" values of the case before would satisfy the
        // checks of this one.
        store.DeleteAll();
        heard.clear();
        UIRateus& popup = Opened<UIRateus>();
        EXPECT_EQ(LitStars(), 0);
        ClearFeedback();
        // The popup's bus announcement comes after the store page and the stored rating.
        engine::Connection order = Eventon<GameEvent>::EventStatic.AddCallable([&](GameEvent) {
            EXPECT_EQ(store.GetInt("Rateus"), 1);
            EXPECT_EQ(OpenedAddresses().size(), c.toStore ? 1u : 0u);
        });
        // Stars count from 1 and slots from 0, so star 4 taps listStar[3]. The values 9 and 0 have
        // no slot and must go to the handler directly.
        if (c.tapped)
            TapOn(*popup.listStar[static_cast<std::size_t>(c.star - 1)]);
        else
            popup.SetStar(c.star);
        EXPECT_EQ(LitStars(), c.lit);
        EXPECT_EQ(Clicks(), 1);
        EXPECT_EQ(Haptics(), 1);
        EXPECT_EQ(OpenedAddresses(),
                  c.toStore ? std::vector<std::string>{kAppPage} : std::vector<std::string>{});
        EXPECT_EQ(store.GetInt("noAdsFocus"), c.toStore ? 1 : 0);
        EXPECT_EQ(store.GetInt("Rateus"), 1);
        EXPECT_EQ(heard, std::vector<GameEvent>{GameEvent::Rateus});
        // Closing takes time; 0.4 seconds is enough for the popup to leave the manager's list and
        // for play to resume.
        Run(0.4);
        EXPECT_FALSE(manager->IsOpen(popup));
        EXPECT_TRUE(levels->isPlay);
    }
}

// The first star wins: after 2, the 5 must not open the store page or announce again. Reopening
// lifts that lock, which the 4 at the end proves on the same popup object.
TEST_F(RatingPopup, OneRatingPerOpeningAndAReopenedPopupShowsEveryStarUnlit) {
    UIRateus& popup = Opened<UIRateus>();
    popup.SetStar(2);
    popup.SetStar(5);
    Run(0.4);
    EXPECT_TRUE(OpenedAddresses().empty()) << "the second star came while the popup closed";
    EXPECT_EQ(heard.size(), 1u);
    Opened<UIRateus>();
    EXPECT_EQ(LitStars(), 0);
    popup.SetStar(4);
    EXPECT_EQ(OpenedAddresses().size(), 1u);
}

// The address depends on the device's package identifier, and one with a space, such as "a b", is
// refused. That costs only the page and the "noAdsFocus" mark; the rating still counts.
TEST_F(RatingPopup, ARefusedStoreAddressStillRatesAndCloses) {
    for (const char* identifier : {"", "a b"}) {
        SCOPED_TRACE(identifier);
        store.DeleteAll();
        heard.clear();
        services.device.SetPackageIdentifier(identifier);
        UIRateus& popup = Opened<UIRateus>();
        ClearFeedback();
        popup.SetStar(5);
        EXPECT_TRUE(OpenedAddresses().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the rating popup"));
        // HasKey rather than GetInt, because a stored 0 would read the same as no entry.
        EXPECT_FALSE(store.HasKey("noAdsFocus"));
        EXPECT_EQ(store.GetInt("Rateus"), 1);
        EXPECT_EQ(heard, std::vector<GameEvent>{GameEvent::Rateus});
        Run(0.4);
        EXPECT_FALSE(manager->IsOpen(popup));
    }
}

TEST_F(RatingPopup, AnEmptyStarSlotIsSkipped) {
    UIRateus& popup = Opened<UIRateus>();
    popup.listStar[1] = nullptr;
    popup.SetStar(5);
    int lit = 0;
    // Counts here instead of calling LitStars(), which would dereference the emptied slot. Five
    // stars less that slot leaves 4.
    for (const auto& star : popup.listStar) lit += star && star->sprite().name() == "star lit";
    EXPECT_EQ(lit, 4);
    EXPECT_EQ(store.GetInt("Rateus"), 1);
}

TEST_F(RatingPopup, CloseRatesNothing) {
    UIRateus& popup = Opened<UIRateus>();
    ClearFeedback();
    TapOn(*popup.btnClose);
    EXPECT_EQ(Clicks(), 1);
    Run(0.4);
    EXPECT_FALSE(manager->IsOpen(popup));
    EXPECT_FALSE(store.HasKey("Rateus"));
    EXPECT_TRUE(heard.empty());
}

// The component is added while its holder is off, so rateObject is set before it first becomes
// active. The watched object is separate, so hiding it doesn't switch the watcher off.
class RatedWatcher : public PopupWorld {
protected:
    RatedWatcher() {
        watched = &scene.CreateObject("RateButton");
        auto& holder = scene.CreateObject("Holder");
        holder.SetActive(false);
        check = &holder.AddComponent<CheckRate>();
        check->rateObject = watched;
    }

    engine::GameObject* watched = nullptr;
    CheckRate* check = nullptr;
};

// Takes the two conditions apart: the event without the stored value, then the stored value with a
// different event, and finally both.
TEST_F(RatedWatcher, HidesItsObjectOnlyOnceTheRatingIsStoredAndAnnounced) {
    check->gameObject().SetActive(true);
    EXPECT_TRUE(watched->activeSelf());
    Eventon<GameEvent>::Trigger(GameEvent::Rateus);
    EXPECT_TRUE(watched->activeSelf()) << "nothing stored yet";
    store.SetInt("Rateus", 1);
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    EXPECT_TRUE(watched->activeSelf()) << "another event";
    Eventon<GameEvent>::Trigger(GameEvent::Rateus);
    EXPECT_FALSE(watched->activeSelf());
}

// An event missed while switched off is made up for by reading the stored value when switched on.
TEST_F(RatedWatcher, SwitchedOffItHearsNothingAndOnItHidesAtOnce) {
    check->gameObject().SetActive(true);
    check->gameObject().SetActive(false);
    store.SetInt("Rateus", 1);
    Eventon<GameEvent>::Trigger(GameEvent::Rateus);
    EXPECT_TRUE(watched->activeSelf());
    check->gameObject().SetActive(true);
    EXPECT_FALSE(watched->activeSelf());
}

// Here becoming active switches the same object off again at once. The listener count must end
// where it began, or a hidden button would stay subscribed.
TEST_F(RatedWatcher, OnItsOwnRatedObjectItHidesItselfAndHoldsNoSubscription) {
    store.SetInt("Rateus", 1);
    auto& own = scene.CreateObject("OwnButton");
    own.SetActive(false);
    own.AddComponent<CheckRate>().rateObject = &own;
    const std::size_t before = Eventon<GameEvent>::EventStatic.count();
    own.SetActive(true);
    EXPECT_FALSE(own.activeSelf());
    EXPECT_EQ(Eventon<GameEvent>::EventStatic.count(), before);
}

// The gameplay screen's rating button carries the watcher.
TEST_F(RatingPopup, TheTopBarsRatingButtonHidesOnceRated) {
    engine::GameObject& button = UIGameplay::Instance()->topBar->_btnRate->gameObject();
    EXPECT_TRUE(button.activeSelf());
    Opened<UIRateus>().SetStar(3);
    // No frame has run since the star, so the button hides within the announcement itself, not
    // when the popup has closed.
    EXPECT_FALSE(button.activeSelf());
}

}  // namespace
