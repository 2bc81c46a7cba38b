#include <charconv>
#include <string>
#include <variant>

#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "app/trace.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/switch_on.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"

namespace app {
namespace {

// Indexed by a switch's id, so the order matters; SwitchName gives "music" for id 1 and "switch 5"
// for an id outside the table.
const char* const kSwitchNames[] = {"sound", "music", "vibration"};

template <class T>
T* OpenScreen() {
    T* screen = T::Instance();
    const UIManager* manager = UIManager::Instance();
    // An existing instance may be closed, so the manager is asked as well. A null result covers a
    // missing screen, a missing manager and a closed screen alike.
    return screen && manager && manager->IsOpen(*screen) ? screen : nullptr;
}

std::string SwitchName(const switch_ON& s) {
    return s.id >= 0 && s.id < 3 ? kSwitchNames[s.id] : "switch " + std::to_string(s.id);
}

}  // namespace

std::string UsDollars(double amount) {
    char text[32];
    // Four fixed decimals, independent of the locale: 0.01234 gives "0.0123 USD". A number too
    // long for the buffer gives "?" instead of a cut-off amount.
    auto [end, ec] = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed, 4);
    return (ec == std::errc{} ? std::string(text, end) : std::string("?")) + " USD";
}

// The level manager starts a stage with this line: while the list is open,
// the player chose it there.
void Observer::NotePopupLine(const std::string& text) {
    // Asked while the line is being logged, since the list may be closed by the end of the frame.
    if (text == "FadeLoading" && OpenScreen<UICleanlist>()) popups_.stageChosen = true;
}

void Observer::WatchPopups() {
    const UICleanlist* list = OpenScreen<UICleanlist>();
    if (list && !popups_.listTold) {
        popups_.listTold = true;
        int listed = 0;
        int playable = 0;
        for (const auto& entry : list->listBtnClean) {
            const btnClean* button = entry.get();
            if (!button || !button->gameObject().activeSelf()) continue;
            ++listed;
            // Adds one for a true result. A stage without a play button, or with it switched off,
            // is listed but not playable.
            playable += button->btnPlay && button->btnPlay->gameObject().activeSelf();
        }
        Say("stage list of " + VehicleName(list->levelCurrent) + ": " + std::to_string(playable) + " of " +
            std::to_string(listed) + " stages playable");
    }
    // Forgotten on closing, so the next opening is told again.
    if (!list) popups_.listTold = false;
    if (popups_.stageChosen) {
        popups_.stageChosen = false;
        if (const LevelManager* level = game_.levelManager)
            Say("stage chosen from the list: " + StageName(level->levelCurrent, level->stageCurrent));
    }

    const UISetting* setting = OpenScreen<UISetting>();
    std::vector<bool> switches;
    std::vector<std::string> names;
    if (setting)
        for (const switch_ON* s : setting->gameObject().GetComponentsInChildren<switch_ON>()) {
            switches.push_back(s->isOn);
            names.push_back(SwitchName(*s));
        }
    // An empty stored list means the popup was closed in the last frame, so all switches are told
    // at once. After that only changed ones are, compared by position; if their number differs,
    // nothing is said and the new list becomes the baseline.
    if (setting && popups_.switches.empty()) {
        std::string all;
        for (std::size_t i = 0; i < switches.size(); ++i)
            all += (i ? ", " : "") + names[i] + (switches[i] ? " on" : " off");
        Say("settings: " + all);
    } else if (setting && switches.size() == popups_.switches.size()) {
        for (std::size_t i = 0; i < switches.size(); ++i)
            if (switches[i] != popups_.switches[i])
                Say("settings: " + names[i] + " switched " + (switches[i] ? "on" : "off"));
    }
    popups_.switches = std::move(switches);

    const UIRateus* rating = OpenScreen<UIRateus>();
    int stars = 0;
    // A star is lit when its sprite has the name of starOn; an empty name does not count, or
    // unnamed sprites would all seem lit.
    if (rating)
        for (const auto& star : rating->listStar)
            stars += star && star->sprite().name() == rating->starOn.name() && !rating->starOn.name().empty();
    // Only a rise is said: going from 3 to 5 gives a line, going back to 2 does not. Closing the
    // popup resets the count to 0.
    if (stars > popups_.stars) Say("rating: " + Trace::Count(stars, "star", "stars"));
    popups_.stars = stars;

    const UIGameplay* gameplay = UIGameplay::Instance();
    const TopBar* bar = gameplay ? gameplay->topBar.get() : nullptr;
    if (bar && bar->_btnRate && gameplay->gameObject().activeInHierarchy()) {
        const bool shown = bar->_btnRate->gameObject().activeSelf();
        // Before the first reading the button is taken as shown, so one that is hidden from the
        // start is still said once.
        if (!shown && popups_.rateButtonShown.value_or(true)) Say("rating button hidden");
        popups_.rateButtonShown = shown;
    }

    WatchStorePage();
    WatchRevenue();
}

void Observer::WatchStorePage() {
    const auto& calls = game_.services.device.Calls();
    for (; popups_.deviceCalls < calls.size(); ++popups_.deviceCalls)
        if (const auto* opened = std::get_if<services::UrlOpened>(&calls[popups_.deviceCalls])) {
            Say("store page opened: " + opened->url);
            popups_.away = PopupWatch::Away::Leaving;
        }
    const bool focused = game_.scene.hasFocus();
    // Focus matters only after a page was opened: Leaving turns to Gone when focus is lost, and
    // Gone to Here when it returns. The calls are read first, so opening and leaving can both be
    // said in the same frame.
    if (popups_.away == PopupWatch::Away::Leaving && !focused) {
        Say("the player leaves the game for the store page");
        popups_.away = PopupWatch::Away::Gone;
    } else if (popups_.away == PopupWatch::Away::Gone && focused) {
        Say("the player is back in the game (\"noAdsFocus\" " +
            std::to_string(engine::Prefs::GetInt("noAdsFocus")) + ")");
        popups_.away = PopupWatch::Away::Here;
    }
}

void Observer::WatchRevenue() {
    const auto& calls = game_.services.attribution.Calls();
    for (; popups_.attributionCalls < calls.size(); ++popups_.attributionCalls)
        if (const auto* paid = std::get_if<services::AdRevenueLogged>(&calls[popups_.attributionCalls])) {
            // Sums this run only. The total since installation comes from the ads manager and is
            // left out when there is none.
            popups_.revenue += paid->record.revenue;
            const AdsManager* ads = AdsManager::Instance();
            Say("ad revenue: " + UsDollars(paid->record.revenue) +
                (ads ? ", " + UsDollars(ads->current_ltv) + " since the game was installed" : std::string()));
        }
}

}  // namespace app
