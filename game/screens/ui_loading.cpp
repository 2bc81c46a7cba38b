#include "game/screens/ui_loading.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/screens/ui_home.hpp"
#include "game/telemetry/telemetry_manager.hpp"

namespace {

// The telemetry manager holds the cached remote value when one is stored, else
// its authored one; a value fetched later in this launch applies from the next.
float LoadingTime() {
    TelemetryManager* telemetry = TelemetryManager::Instance();
    if (!telemetry) return UILoading::kDefaultTimeLoad;
    if (telemetry->max_time_loadding < 0) {
        engine::Log::Warning("UILoading: a loading time of " + std::to_string(telemetry->max_time_loadding) +
                             " s is taken as 0");
        return 0.0f;
    }
    return static_cast<float>(telemetry->max_time_loadding);
}

void LeaveLoading() {
    UILoading::Hide();
    UIHome::Show();
}

}  // namespace

void UILoading::OnEnabled() {
    _timeLoad = LoadingTime();
    // One fill per screen: a fill left from an earlier opening would end loading
    // before this one's bar is full.
    fill_.Kill();
    engine::Ref<engine::Image> bar = _fillBar;
    if (engine::Image* image = bar.get()) image->SetFillAmount(0.0f);
    // Tied to the screen, so a screen destroyed on close ends its fill silently.
    fill_ = engine::Tweens::Value<float>(0.0f, 1.0f, _timeLoad,
                                         [bar](float amount) {
                                             if (engine::Image* image = bar.get())
                                                 image->SetFillAmount(amount);
                                         })
                .SetTarget(*this)
                .OnComplete([self = engine::Ref<UILoading>(this)] {
                    if (UILoading* loading = self.get()) loading->NextUI();
                });
}

void UILoading::NextUI() {
    if (isShowAppOpen) return;
    isShowAppOpen = true;
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowAppOpen(LeaveLoading);
    } else {
        // No offer can be made; the player must still reach the home screen.
        LeaveLoading();
    }
}
