/*
 * Checks which listeners a button click reaches, in what order, and when a click is ignored.
 * Clicks come either from a simulated Tap through the input path or from a direct Click call, and
 * listeners append to the shared `log`.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using Log = std::vector<std::string>;

class Listener : public engine::Component {
public:
    Log* log = nullptr;
    // `log` must be set before the first click, as it is used without a check.
    void Open() { log->push_back("authored.Open"); }
};

class Buttons : public ::testing::Test, protected enginetest::UiScene {
protected:
    // These members build on one another in declaration order: the image needs the canvas, the
    // button needs the image's object. Reordering them would use references not yet bound.
    engine::GameObject& canvas = Canvas("canvas", 0);
    engine::Image& image = ImageAt(canvas, "ok", {500, 500}, {200, 100});
    engine::Button& button = image.gameObject().AddComponent<engine::Button>();
    Listener& listener = [this]() -> Listener& {
        auto& l = scene.CreateObject("listener").AddComponent<Listener>();
        l.log = &log;
        return l;
    }();
};

TEST_F(Buttons, AuthoredListenersRunFirstAndSurviveRemovalOfCodeListeners) {
    button.onClick.AddListener([this] { log.push_back("code1"); }).Release();
    // Added after code1 yet expected to run before it: authored listeners come first whatever the
    // order of adding.
    button.onClick.AddAuthored(engine::Ref<Listener>(listener), &Listener::Open);
    auto second = button.onClick.AddListener([this] { log.push_back("code2"); });
    button.onClick.AddListener([this] { log.push_back("code3"); }).Release();
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"authored.Open", "code1", "code2", "code3"}));

    log.clear();
    // Removes code2 alone through its kept handle; the released listeners stay registered.
    second.Reset();
    button.Click();
    EXPECT_EQ(log, (Log{"authored.Open", "code1", "code3"}));

    log.clear();
    button.onClick.RemoveAllListeners();
    button.Click();
    EXPECT_EQ(log, (Log{"authored.Open"}));
}

TEST_F(Buttons, NotInteractableButtonsIgnoreClicks) {
    button.onClick.AddListener([this] { log.push_back("click"); }).Release();
    button.SetInteractable(false);
    Tap({500, 500});
    button.Click();
    EXPECT_TRUE(log.empty());

    button.SetInteractable(true);
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    // The button's own flag is on again, so what blocks this click is the group on its parent
    // canvas.
    button.Click();
    EXPECT_TRUE(log.empty());
    group.SetInteractable(true);
    button.Click();
    EXPECT_EQ(log, (Log{"click"}));
}

TEST_F(Buttons, AListenerMaySwitchTheButtonOffDuringTheClick) {
    button.onClick.AddListener([this] { image.gameObject().SetActive(false); }).Release();
    button.onClick.AddListener([this] { log.push_back("second"); }).Release();
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"second"}));  // the raise works over its snapshot
    // The object is inactive by now, so this tap adds nothing to the log.
    Tap({500, 500});
    EXPECT_EQ(log, (Log{"second"}));
}

}  // namespace
