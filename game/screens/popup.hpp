#pragma once

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/click_feedback.hpp"

// The opening and closing shared by the popups over play (stage list,
// settings, rating, no-internet notice). A popup class T is a Dialog<T> with a
// `main` panel (engine::Ref<engine::GameObject>) whose scale is animated.
namespace Popup {

inline constexpr double kScaleSeconds = 0.3;

// Sets play on again unless another popup over play is still open: each of
// them holds play off, so the last one to close gives it back, in whatever
// order they close. Called once the closing popup is no longer open.
void GiveBackPlay();

// Pauses the tools that test play, opens the screen and pops its panel in.
template <class T>
void Show() {
    if (LevelManager* level = LevelManager::Instance()) level->isPlay = false;
    T* screen = T::Open();
    if (!screen) return;
    if (engine::GameObject* main = screen->main.get()) {
        main->transform().SetLocalScale(engine::Vector3::zero());
        engine::Tweens::Scale(main->transform(), 1.0f, kScaleSeconds).SetEase(engine::Ease::OutBack);
    }
}

// Pops the panel out and only then closes the screen and gives play back, so
// play stays off while the panel shrinks.
template <class T>
void Hide() {
    T* screen = T::Instance();
    if (!screen) return;
    auto finish = [] {
        T::Close();
        GiveBackPlay();
    };
    engine::GameObject* main = screen->main.get();
    if (!main) {
        finish();
        return;
    }
    engine::Tweens::Scale(main->transform(), 0.0f, kScaleSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete(finish);
}

// The popup's close button: the click clip and haptic, then Hide.
template <class T>
void CloseOnClick(engine::Button* button) {
    if (!button) return;
    button->onClick
        .AddListener([] {
            PlayClickFeedback();
            T::Hide();
        })
        .Release();
}

}  // namespace Popup
