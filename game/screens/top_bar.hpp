#pragma once

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"

// The in-level bar with the home, settings, rating and stage-list buttons. It
// fades out while the player works on the vehicle and back in on release.
class TopBar : public engine::Component {
public:
    engine::Ref<engine::Button> _btnHome;
    engine::Ref<engine::Button> _btnSetting;
    engine::Ref<engine::Button> _btnRate;
    engine::Ref<engine::Button> _btnClearnList;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Catches presses again at once and fades to opaque over 0.5 s.
    void FadeIn();
    // Lets presses through at once and fades to transparent after 0.5 s; a
    // FadeIn before the wait ends keeps the bar visible throughout.
    void FadeOut();

    // Passes the between-stage hook, then leaves the vehicle for the home screen.
    void BtnHomeClickHandler();
    void ResgisterEvents();
    void UnRegisterEvents();

protected:
    void OnEnabled() override { ResgisterEvents(); }
    void OnDisabled() override { UnRegisterEvents(); }
    void OnFirstUpdate() override;

private:
    static void GoHome();

    engine::Connection homeClick_;
};
