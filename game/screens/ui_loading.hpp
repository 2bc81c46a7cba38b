#pragma once

#include "engine/core/ref.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/screens/dialog.hpp"

// The first screen of every launch: its bar fills over the loading time, then
// loading ends once by handing over to the app-open offer, after which the
// home screen follows. The advertising manager may end it early.
class UILoading : public Dialog<UILoading> {
public:
    // The loading time when the scene holds no telemetry manager to supply one.
    static constexpr float kDefaultTimeLoad = 6.0f;

    float _timeLoad = 5.0f;  // seconds; replaced each time the screen is switched on
    engine::Ref<engine::Image> _fillBar;
    bool isShowAppOpen = false;  // loading has ended (NextUI has run)

    static void Show() { Open(); }
    static void Hide() { Close(); }

    // Ends loading: the app-open offer, then the home screen. Only the first call acts.
    void NextUI();

protected:
    // Reads the loading time and fills the bar from empty.
    void OnEnabled() override;

private:
    engine::Tween fill_;
};
