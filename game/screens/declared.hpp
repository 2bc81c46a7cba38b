/*
 * Defines inert components and one plain struct wholly inside their class bodies, which makes the
 * functions implicitly inline, so several source files can include this header. Numbers and flags
 * start at zero and false, and no method reads or writes a field, so the order of calls does not
 * matter and values set from outside stay as they were set. Calls return at once with a fixed
 * answer, except the global ProgressBar::Init, which throws.
 */
#pragma once

// Screens and widgets that templates still carry beside the working screens:
// another gameplay screen, main menu, splash, frame-rate display, connectivity
// check, store-review prompt, rating panels, settings buttons, vehicle views
// and a particle-effect browser. They keep their fields and operations so that
// such templates stay valid, but none of them does anything: a result is none,
// zero or false, and a timed sequence has no steps.

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/raycast_hit_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/vertical_layout_group.hpp"

// A declaration is enough here because ProgressManager only names this type inside a Ref and never
// reaches into it.
class ScratchController;
// VehicleView holds a vector of these before the struct is defined. std::vector allows an
// incomplete element type in a member declaration, but the type must be complete before any member
// of the vector is used.
struct ViewModal;

class FPSDisplay : public engine::Component {
public:
    // The answer is null even when such a component exists in the scene, so a caller must test it
    // before use.
    static FPSDisplay* Instance() { return nullptr; }
    std::string format{};
    engine::Color color{};
    float deltaTime{};
    int fontSize{};
    // An empty std::any holds no type: std::any_cast by value throws std::bad_any_cast on it,
    // while the pointer form returns null.
    std::any fpsAnchor{};
    int frameRate{};
    float msec{};
    float fps{};
    engine::Rect rect{};
    bool SetCustomFrames{};
    std::any style{};

    // The engine draws no immediate-mode UI; this marks the moment.
    void OnImmediateDraw() {}

protected:
    void OnCreated() override {}
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

// Not the working gameplay screen (UIGameplay).
class GameplayUI : public engine::Component {
public:
    engine::Ref<engine::Image> fadeImage{};
    engine::Ref<engine::AudioSource> buttonClickAudioSource{};
    engine::Ref<engine::CanvasGroup> buttonsCanvasGroup{};
    float animationDuration{};
    engine::Ref<engine::GameObject> finalScreen{};
    bool isFadingOut{};

    // Parameter names stay in comments: the signature remains readable and the compiler has no
    // unused parameter to warn about.
    void Transition(float /*duration*/) {}
    void ShowRateUs() {}
    void ButtonClick() {}
    void Home() {}
    void RestartPanel(bool /*show*/) {}
    void FadeOutButtons() {}
    void SkipFunctionality() {}
    void FadeInButtons() {}
    // A caller that uses this to keep taps on buttons away from the play field is told that the
    // pointer is never over the UI.
    bool IsPointerOverUI() const { return false; }

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

class StoreReviewManager : public engine::Component {
public:
    // Neither sequence function below stores anything here, so the handle keeps its initial state
    // unless outside code assigns it.
    engine::SequenceHandle reviewCoroutine{};

    void LoadReview() {}
    void ShowRateUs() {}
    // An empty optional means there is no sequence to run. Callers must test it first, since
    // value() would throw std::bad_optional_access and dereferencing it is undefined behaviour.
    std::optional<engine::Sequence> ReviewCoroutine() { return std::nullopt; }
    std::optional<engine::Sequence> ShowDialog() { return std::nullopt; }
};

// Not the working connectivity check, which is the stage's.
class InternetCheck : public engine::Component {
public:
    engine::Ref<engine::GameObject> noInternetPopup{};
    float checkInterval{};
    float timer{};
    float currentCheckInterval{};

    void CheckInternetConnection() {}
    // This is a constant and not a measurement: false says nothing about the real connection, and
    // a caller that branches on it always takes the offline path.
    bool IsInternetAvailable() const { return false; }

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};

class MainMenu : public engine::Component {
public:
    engine::Ref<engine::Image> fadeImage{};
    engine::Ref<engine::Camera> _camera{};
    engine::Ref<engine::AudioSource> buttonClickAudioSource{};
    engine::Ref<engine::GameObject> stayTuned{};
    engine::Sprite replaySp{};
    engine::Ref<engine::Image> btnImage{};
    std::vector<std::string> levelCars{};

    // The index is not used to look into levelCars, so any value is accepted, even while that list
    // is empty.
    void SetupCurrentCar(int /*levelIndex*/) {}
    void ButtonClick() {}
    void LoadGameplay() {}
    void ShowSettings(bool /*show*/) {}

protected:
    void OnFirstUpdate() override {}
};

class PopupUtility : public engine::Component {
public:
    void ShowRateUS(float /*delay*/) {}
};

// Not the working progress bar (Tarsk::ProgressBar).
class ProgressBar : public engine::Component {
public:
    engine::Ref<engine::Image> fillBar{};
    engine::Ref<engine::Image> progressIcon{};
    engine::Ref<engine::GameObject> progressHolder{};
    engine::Ref<engine::GameObject> tickObject{};
    float FullProgress{};
    bool isProgressAlligned{};
    bool poppingStart{};

    void UpdateIcon(const engine::Sprite& /*icon*/) {}
    void UpdateProgress(float /*progress*/) {}
    void PopProgressBar(bool /*isPopIn*/) {}
    // The result does not follow UpdateProgress: after UpdateProgress(0.5f) this still returns 0,
    // and FullProgress has no effect on it.
    float GetProgress() const { return 0.0f; }
    // Never built: a caller that reaches it learns so at once.
    void Init(const engine::Sprite& /*processIcon*/) {
        // The exception leaves through the caller, so code that runs Init before UpdateIcon or
        // UpdateProgress never gets to them unless it catches std::logic_error.
        throw std::logic_error("ProgressBar::Init is not implemented");
    }
};

class ProgressManager : public engine::Component {
public:
    std::vector<engine::Ref<ScratchController>> scratchCards{};

    // The reported value is dropped; it reaches neither the cards nor a progress bar.
    void ProgressOnOnProgress(float /*obj*/) {}
    void UpdateProgressBar() {}
    void DisableUpdate() {}

protected:
    void OnFirstUpdate() override {}
};

// Not the working rating popup (UIRateus).
class RateUs : public engine::Component {
public:
    engine::Sprite unfilledStar{};
    engine::Sprite filledStar{};
    std::vector<engine::Ref<engine::Image>> stars{};
    engine::Ref<engine::GameObject> rateUsPop{};
    engine::Ref<engine::GameObject> stayTuned{};

    // No star changes its sprite, and an ID outside the range of `stars` does no harm because it
    // is never used as an index.
    void OnClick(int /*starID*/) {}
    void CloseRateUs() {}

protected:
    void OnEnabled() override {}
};

class SettingsUIButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> soundObject{};
    engine::Ref<engine::GameObject> vibObject{};
    engine::Ref<engine::Button> soundBtn{};
    engine::Ref<engine::Button> vibBtn{};
    engine::Ref<engine::Button> ppBtn{};
    engine::Sprite offSprite{};
    engine::Sprite onSprite{};
    engine::Vector2 position1{};
    engine::Vector2 position2{};
    bool isSoundPosition1{};
    bool isVibPosition1{};
    engine::Ref<engine::GameObject> settingsForIOS{};

    void TogglePosition(int /*buttonType*/) {}
    // `isPosition1` is passed by reference and left as it is.
    void ToggleUIElement(engine::GameObject* /*uiElement*/, engine::Button* /*button*/, bool& /*isPosition1*/,
                         const engine::Sprite& /*onSp*/) {}
    void PrivacyPolicy() {}

protected:
    void OnEnabled() override {}
};

class Splash : public engine::Component {
public:
    engine::Ref<engine::Text> loadingText{};
    engine::Ref<engine::Image> fillBar{};
    bool adsShown{};
    std::any sceneLoadOperation{};

    // The durations are ignored: no wait takes place, and loadingText and fillBar stay untouched.
    std::optional<engine::Sequence> FadeLoadingUI(float /*duration*/) { return std::nullopt; }
    std::optional<engine::Sequence> AnimateLoadingText(float /*stepDuration*/) { return std::nullopt; }
    std::optional<engine::Sequence> ShowAdsAndActivateScene() { return std::nullopt; }

protected:
    void OnFirstUpdate() override {}
};

class StayTunedConfiguration : public engine::Component {
public:
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup{};
    engine::Ref<engine::GameObject> stayTunedPanel{};

    // Constant for every device, so a layout chosen by this answer is always the one for
    // non-tablets.
    bool IsTablet() const { return false; }

protected:
    void OnEnabled() override {}
};

class VehicleView : public engine::Component {
public:
    int levelID{};
    std::vector<ViewModal> modals{};
    int taskId{};

    // No entry of `modals` is looked up, so an index beyond its end is accepted like any other.
    void ShowModal(int /*current*/) {}

protected:
    void OnEnabled() override {}
};

// A plain value and not a component: each VehicleView owns its entries through the vector, while
// the scene objects they list are held by Ref.
struct ViewModal {
    bool isMultipleObjects{};
    std::string _name{};
    std::vector<engine::Ref<engine::GameObject>> toEnable{};
    std::vector<engine::Ref<engine::GameObject>> toDisable{};

    void ManageView() {}
};

namespace Quillon::Core {

// A separate type from the global RateUs, with its own fields. Inside this namespace the
// unqualified name means this class; the other one needs ::RateUs.
class RateUs : public engine::Component {
public:
    engine::Sprite offStar{};
    engine::Sprite onStar{};
    std::vector<engine::Ref<engine::Image>> stars{};

    void OnClick(int /*starID*/) {}

protected:
    void OnEnabled() override {}
};

}  // namespace Quillon::Core

class UICanvasManager : public engine::Component {
public:
    // Always null, whatever instances exist; code must not chain a call onto the result.
    static UICanvasManager* GlobalAccess() { return nullptr; }
    bool MouseOverButton{};
    engine::Ref<engine::Text> PENameText{};
    engine::Ref<engine::Text> ToolTipText{};
    engine::RaycastHit2D rayHit{};

    // The tooltip type is ignored and ToolTipText keeps its text, so ClearToolTip has nothing to
    // undo.
    void UpdateToolTip(int /*toolTipType*/) {}
    void ClearToolTip() {}
    void SelectPreviousPE() {}
    void SelectNextPE() {}
    void SpawnCurrentParticleEffect() {}
    void UIButtonClick(int /*buttonTypeClicked*/) {}

protected:
    void OnCreated() override {}
    void OnFirstUpdate() override {}
    void OnUpdate() override {}
};
