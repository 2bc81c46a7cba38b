/*
 * Turns state read after each frame into one line per change, handed to say_. AfterFrame first
 * forgets what it kept when the stage differs, then runs the stage watchers, and looks at the
 * banner even when there is no stage. Each watcher compares what it finds with what it kept, so a
 * state that begins and ends between two calls goes unsaid.
 */
#include "app/behaviour_watch.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/level/car_stage.hpp"
#include "game/screens/auto_disable.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/tools/car_start_run.hpp"
#include "game/tools/swipe_checker.hpp"
#include "game/tools/z_rope.hpp"

namespace app {
namespace {

std::string Quoted(const engine::GameObject& object) {
    return "\"" + object.name() + "\"";
}

}  // namespace

void BehaviourWatch::AfterFrame(CarStage* stage) {
    if (stage != stage_.get()) {
        stage_ = stage;
        lifting_.clear();
        hung_.clear();
        // Reset without a word: leaving a stage while its engine idles gives no "engine stopped".
        // bannerShown_ is kept, since the banner belongs to the gameplay screen and not to the
        // stage.
        idling_ = false;
    }
    if (stage) {
        WatchSwipes(*stage);
        WatchRopes(*stage);
        WatchIdling(*stage);
    }
    WatchBanner();
}

void BehaviourWatch::WatchSwipes(CarStage& stage) {
    for (SwipeChecker* swipe : stage.gameObject().GetComponentsInChildren<SwipeChecker>())
        if (swipe->isActiveAndEnabled() &&
            std::find(lifting_.begin(), lifting_.end(), swipe) == lifting_.end())
            lifting_.emplace_back(swipe);
    // A destroyed checker drops out silently. One that is disabled while its object is still on
    // stays listed, because the swipe is said only once both are off.
    std::erase_if(lifting_, [this](const engine::Ref<SwipeChecker>& ref) {
        const SwipeChecker* swipe = ref.get();
        if (!swipe) return true;
        if (swipe->enabled() || swipe->gameObject().activeSelf()) return false;
        say_(Quoted(swipe->gameObject()) + " swiped off");
        return true;
    });
}

void BehaviourWatch::WatchRopes(CarStage& stage) {
    for (const zRope* rope : stage.gameObject().GetComponentsInChildren<zRope>()) {
        engine::GameObject* first = rope->firstSegment.get();
        if (!first || !rope->isActiveAndEnabled() ||
            std::find(hung_.begin(), hung_.end(), first) != hung_.end())
            continue;
        hung_.emplace_back(first);
        say_(Quoted(rope->gameObject()) + " hung: " + std::to_string(rope->gameObject().childCount()) +
             " segments");
    }
}

void BehaviourWatch::WatchIdling(CarStage& stage) {
    const auto idles = stage.gameObject().GetComponentsInChildren<CarStartRun>(true);
    // All the idles count as one engine: if one stops while another still shakes, nothing is said.
    const bool idling = std::any_of(idles.begin(), idles.end(),
                                    [](const CarStartRun* idle) { return idle->shakeCoroutine.IsRunning(); });
    if (idling != idling_) say_(idling ? "engine idling" : "engine stopped");
    idling_ = idling;
}

void BehaviourWatch::WatchBanner() {
    const UIGameplay* gameplay = UIGameplay::Instance();
    const engine::Button* button = gameplay ? gameplay->btnNextLevel.get() : nullptr;
    const AutoDisable* banner =
        button ? button->gameObject().GetComponentInChildren<AutoDisable>(true) : nullptr;
    const bool shown = banner && banner->gameObject().activeInHierarchy();
    if (shown && !bannerShown_) {
        const engine::Text* text = banner->GetComponent<engine::Text>();
        say_("banner " + (text ? "\"" + text->text() + "\" " : std::string()) + "shown");
    } else if (!shown && bannerShown_) {
        say_("banner hidden");
    }
    bannerShown_ = shown;
}

}  // namespace app
