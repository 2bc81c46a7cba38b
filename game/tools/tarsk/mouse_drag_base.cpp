/*
 * Turns the primary button's state into the OnDown, OnDrag and OnUp hooks of derived tools and
 * reaches the gameplay screen's bars for them. The camera is settled at enable, and each update
 * then tests press, hold and release in that order. A derived class that overrides OnEnabled,
 * OnUpdate or OnDisabled has to call the base version to keep the camera, the hooks and the top
 * bar working.
 */
#include "game/tools/tarsk/mouse_drag_base.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/helper.hpp"
#include "game/screens/progress_bar.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace Tarsk {

namespace {

constexpr double kSlideInSeconds = 0.5;

}  // namespace

TopBar* MouseDragBase::GameplayTopBar() {
    UIGameplay* gameplay = UIGameplay::Instance();
    return gameplay ? gameplay->topBar.get() : nullptr;
}

ProgressBar* MouseDragBase::GameplayProgressBar() {
    UIGameplay* gameplay = UIGameplay::Instance();
    return gameplay ? gameplay->progressBar.get() : nullptr;
}

void MouseDragBase::InitProgress(const engine::Sprite& icon) {
    if (!icon) return;
    if (ProgressBar* bar = GameplayProgressBar()) bar->Init(icon);
}

void MouseDragBase::SendProgress(float fraction) {
    if (ProgressBar* bar = GameplayProgressBar()) bar->UpdateProgress(fraction);
}

void MouseDragBase::SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void MouseDragBase::SlideIn(const engine::Vector3& offset) {
    engine::Tweens::LocalMoveFromOffset(transform(), offset, kSlideInSeconds).SetEase(engine::Ease::Linear);
}

void MouseDragBase::OnEnabled() {
    // Looked up only while unset, so an authored camera wins and one taken earlier serves later
    // enables too.
    if (!_cameraParticle) _cameraParticle = engine::Camera::main();
    if (!_cameraParticle)
        engine::Log::Warning("Tarsk::MouseDragBase \"" + gameObject().name() +
                             "\": no camera to turn the pointer into world points; presses only, no drags");
}

void MouseDragBase::OnUpdate() {
    if (engine::Input::ButtonWentDown(0) && !Helper::IsPointerOverUIObject()) {
        if (TopBar* bar = GameplayTopBar()) bar->FadeOut();
        OnDown();
        // Set before the hold test below, which is what lets the first OnDrag come in the frame of
        // the press.
        isDragging = true;
    }
    if (isDragging && engine::Input::ButtonHeld(0))
        if (const engine::Camera* camera = _cameraParticle.get()) {
            engine::Vector3 screen = engine::Input::pointerPosition();
            screen.z = 0.0f;
            OnDrag(camera->ScreenToWorldPoint(screen));
        }
    if (engine::Input::ButtonWentUp(0)) {
        // Cleared before OnUp, so release code already reads isDragging as false.
        isDragging = false;
        OnUp();
        if (TopBar* bar = GameplayTopBar()) bar->FadeIn();
    }
}

void MouseDragBase::OnDisabled() {
    // A tool disabled in mid-press gets no update in which to see the release, so the bar is
    // brought back here.
    if (TopBar* bar = GameplayTopBar()) bar->FadeIn();
}

}  // namespace Tarsk
