#include "game/screens/progress_bar.hpp"

#include "engine/tween/tweens.hpp"
#include "game/ads/ads_manager.hpp"

namespace Tarsk {

namespace {

constexpr double kFillSeconds = 0.25;
constexpr double kSlideSeconds = 0.4;
constexpr engine::Vector2 kShown{0.0f, 0.0f};
constexpr engine::Vector2 kHidden{0.0f, 200.0f};

}  // namespace

void ProgressBar::Init(const engine::Sprite& icon) {
    PopProgressBar(true);
    if (engine::Image* fill = fillBar.get()) fill->SetFillAmount(0.0f);
    // The repeat filter compares with what the bar shows; after emptying the
    // fill that is 0, so a new task's first report is never mistaken for a
    // repeat of the previous task's last one.
    lastProcess = 0.0f;
    UpdateIcon(icon);
}

void ProgressBar::UpdateProgress(float progress) {
    if (progress == lastProcess) return;
    lastProcess = progress;
    engine::Image* fill = fillBar.get();
    if (!fill) return;
    // Every report runs its own fill to the end, so a report of 1 still slides
    // the bar out even when a later report overtook its fill.
    engine::Ref<ProgressBar> self(this);
    engine::Ref<engine::Image> image(fill);
    engine::Tweens::Value<float>(fill->fillAmount(), progress, kFillSeconds,
                                 [image](float amount) {
                                     if (engine::Image* i = image.get()) i->SetFillAmount(amount);
                                 })
        .SetTarget(*fill)
        .OnComplete([self, progress] {
            if (ProgressBar* bar = self.get()) bar->FillCompleted(progress);
        });
}

void ProgressBar::FillCompleted(float progress) {
    if (progress < 1.0f) return;
    PopProgressBar(false);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial({});
}

void ProgressBar::PopProgressBar(bool isPopIn) {
    engine::RectTransform* holder = progressHolder.get();
    if (!holder) return;
    engine::Tweens::KillAll(*holder);
    engine::Tweens::AnchoredPosition(*holder, isPopIn ? kShown : kHidden, kSlideSeconds)
        .SetEase(isPopIn ? engine::Ease::OutBack : engine::Ease::InBack);
}

void ProgressBar::UpdateIcon(const engine::Sprite& icon) {
    if (engine::Image* image = progressIcon.get()) image->SetSprite(icon);
}

}  // namespace Tarsk
