/*
 * Drives the in-level bar: two fades that share one canvas group, and buttons that open popups or
 * leave the vehicle. The home listener lives only while the bar is enabled, its connection held in
 * homeClick_, whereas the other listeners are added once on the first update. A home press passes
 * through the interstitial hook, then GoHome switches off the staged vehicle, hides the gameplay
 * screen and shows the home screen.
 */
#include "game/screens/top_bar.hpp"

#include "engine/tween/tweens.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/click_feedback.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kFadeOutDelay = 0.5;

}  // namespace

void TopBar::FadeIn() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    group->SetBlocksRaycasts(true);
    // Ends a fade-out that is still running or waiting out its delay; left alive, it would later
    // pull the alpha back down to 0.
    engine::Tweens::KillAll(*group);
    engine::Tweens::Fade(*group, 1.0f, kFadeSeconds).SetEase(engine::Ease::OutQuad);
}

void TopBar::FadeOut() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    group->SetBlocksRaycasts(false);
    engine::Tweens::KillAll(*group);
    // Delay and fade add up: the alpha starts to drop 0.5 s after the call and reaches 0 at 1.0 s.
    engine::Tweens::Fade(*group, 0.0f, kFadeSeconds).SetEase(engine::Ease::OutQuad).SetDelay(kFadeOutDelay);
}

void TopBar::ResgisterEvents() {
    engine::Button* home = _btnHome.get();
    // A connection still held means the listener is already registered, so a repeated call changes
    // nothing.
    if (!home || homeClick_) return;
    homeClick_ = home->onClick.AddListener(*this, &TopBar::BtnHomeClickHandler);
}

void TopBar::UnRegisterEvents() {
    homeClick_.Reset();
}

void TopBar::OnFirstUpdate() {
    // These listeners capture nothing and call static functions, so they do not depend on this
    // bar.
    if (engine::Button* rate = _btnRate.get())
        rate->onClick
            .AddListener([] {
                PlayClickFeedback();
                UIRateus::Show();
            })
            .Release();
    if (engine::Button* list = _btnClearnList.get())
        list->onClick
            .AddListener([] {
                PlayClickFeedback();
                UICleanlist::Show();
            })
            .Release();
    if (engine::Button* setting = _btnSetting.get())
        setting->onClick
            .AddListener([] {
                PlayClickFeedback();
                UISetting::Show();
            })
            .Release();
}

void TopBar::BtnHomeClickHandler() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowInterstitial([] { GoHome(); });
    } else {
        // The hook shows nothing and always continues; without an ads manager
        // the player must still get home.
        GoHome();
    }
}

void TopBar::GoHome() {
    if (LevelManager* level = LevelManager::Instance())
        if (CarStage* stage = level->tempStage.get()) stage->gameObject().SetActive(false);
    UIGameplay::Hide();
    UIHome::Show();
}
