/*
 * Steps through a stage's tasks in one of two ways, chosen by the running vehicle's number. Up to
 * 1, idStage walks _tasks and LoadStage keeps one task object active; above 1, taskId walks
 * _carTasks and starts each in turn. Running past the end of either list asks LevelManager for the
 * next stage. Beside this it drives the progress and top bars and repeats a connectivity check.
 */
#include "game/level/car_stage.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/extension.hpp"
#include "game/core/helper.hpp"
#include "game/level/car_task.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/z_task.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "services/services.hpp"

namespace {

constexpr float kConnectivityPeriod = 3.0f;
constexpr float kCarSetupDelay = 0.5f;
constexpr float kProgressDone = 0.99f;
constexpr float kBarSlideOutDelay = 0.35f;
constexpr double kDoneEffectSeconds = 1.5;
constexpr double kIntAdSeconds = 2.0;

// Without a LevelManager this is 0, which selects the same path as vehicle 1.
int RunningVehicle() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->levelCurrent : 0;
}

TopBar* GameplayTopBar() {
    UIGameplay* gameplay = UIGameplay::Instance();
    return gameplay ? gameplay->topBar.get() : nullptr;
}

Tarsk::ProgressBar* GameplayProgressBar() {
    UIGameplay* gameplay = UIGameplay::Instance();
    return gameplay ? gameplay->progressBar.get() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

CarStage::CarStage() {
    // The name must match the one given to InvokeRepeating in OnFirstUpdate.
    RegisterOperation("CheckInternet", &CarStage::CheckInternet);
}

void CarStage::OnFirstUpdate() {
    if (RunningVehicle() <= 1) {
        _mainCamera = engine::Camera::main();
        SetActive(carSetupMain, true);
        SetActive(carSetupInside, false);
        LoadStage(idStage);
    } else if (!_carTasks.empty()) {
        // An index outside the list is pulled to its nearest end: 7 with three tasks starts task
        // 2. The branch above has ruled out an empty list, for which the clamp would have no valid
        // range.
        taskId = std::clamp(taskId, 0, static_cast<int>(_carTasks.size()) - 1);
        if (Tarsk::CarTask* task = _carTasks[static_cast<std::size_t>(taskId)].get()) task->StartTask(this);
    } else {
        engine::Log::Error("CarStage \"" + gameObject().name() + "\" has no task to start");
    }
    InvokeRepeating("CheckInternet", kConnectivityPeriod, kConnectivityPeriod);
}

void CarStage::LoadStage(int _idStage) {
    idStage = _idStage;
    // Switching all of them off first leaves one active task at most, and none when the index
    // turns out to be invalid.
    for (auto& task : _tasks)
        if (zTask* t = task.get()) t->gameObject().SetActive(false);
    if (_idStage < 0 || _idStage >= static_cast<int>(_tasks.size()) ||
        !_tasks[static_cast<std::size_t>(_idStage)]) {
        engine::Log::Error("CarStage \"" + gameObject().name() + "\" has no task " +
                           std::to_string(_idStage));
        currentTask = nullptr;
        return;
    }
    currentTask = _tasks[static_cast<std::size_t>(_idStage)];
    currentTask->gameObject().SetActive(true);
}

// Drops the result: a call made during the cooldown is lost, not retried.
void CarStage::LoadNextTask() {
    TryLoadNextTask();
}

// Returns false, with idStage unchanged, while the cooldown runs, so two calls in quick succession
// advance by one task. True means the step was taken, whether to another task or past the last
// one.
bool CarStage::TryLoadNextTask() {
    if (!cooldown.IsReady()) return false;
    cooldown.StartCooldown();
    ++idStage;
    if (idStage < static_cast<int>(_tasks.size())) {
        LoadStage(idStage);
        return true;
    }
    // Past the last task the main setup comes back. For vehicle 1 that swap waits half a second,
    // while the next stage is requested at once.
    ChangeCarSetup(true);
    engine::Log::Info("LoadNextTask");
    if (LevelManager* level = LevelManager::Instance()) level->LoadNextStage();
    return true;
}

void CarStage::LoadTaskWithDelay(float delay) {
    Extension::StartDelayAction(*this, delay, [this] { LoadNextTask(); });
}

// Above vehicle 1 the swap is immediate. Otherwise the loading fade is asked for first and the
// swap follows 0.5 seconds later.
void CarStage::ChangeCarSetup(bool value) {
    if (RunningVehicle() > 1) {
        SwitchCarSetup(value);
        return;
    }
    if (LevelManager* level = LevelManager::Instance()) level->FadeLoading();
    Extension::StartDelayAction(*this, kCarSetupDelay, [this, value] { SwitchCarSetup(value); });
}

void CarStage::SwitchCarSetup(bool value) {
    SetActive(carSetupMain, value);
    SetActive(carSetupInside, !value);
}

// Unlike TryLoadNextTask this has no cooldown, so each call advances by one. An empty Ref in the
// list is stepped onto but starts nothing.
void CarStage::NextTask() {
    ++taskId;
    if (taskId < static_cast<int>(_carTasks.size())) {
        if (Tarsk::CarTask* task = _carTasks[static_cast<std::size_t>(taskId)].get()) task->StartTask(this);
        return;
    }
    if (LevelManager* level = LevelManager::Instance()) level->LoadNextStage();
}

// With four tasks this holds at taskId 3 only; once NextTask has run past the end it is false
// again.
bool CarStage::IsTaskLast() const {
    return static_cast<int>(_carTasks.size()) == taskId + 1;
}

// Resets the progress as well, so call it before the first UpdateProgressTask: updates are ignored
// until showProgress is set.
void CarStage::InitProgressTask(bool isShow) {
    showProgress = isShow;
    progressTask = 0.0f;
    if (TopBar* bar = GameplayTopBar()) bar->FadeIn();
    if (Tarsk::ProgressBar* bar = GameplayProgressBar()) bar->PopProgressBar(isShow);
}

void CarStage::UpdateProgressTask(float progress) {
    if (!showProgress) return;
    progressTask = progress;
    if (Tarsk::ProgressBar* bar = GameplayProgressBar()) bar->UpdateProgress(progress);
    // A value that stops just short of 1 still finishes: 0.99 is enough, and DoneProgressTask then
    // fills the bar to 1.
    if (progress >= kProgressDone) DoneProgressTask();
}

void CarStage::DoneProgressTask() {
    progressTask = 1.0f;
    if (Tarsk::ProgressBar* bar = GameplayProgressBar()) bar->UpdateProgress(1.0f);
    if (TopBar* bar = GameplayTopBar()) bar->FadeIn();
    // Cleared at once, so later updates cannot finish the task a second time while the bar waits
    // 0.35 seconds to slide out.
    showProgress = false;
    // The bar is looked up again when the delay ends, so no pointer to it is held meanwhile.
    Extension::StartDelayAction(*this, kBarSlideOutDelay, [] {
        if (Tarsk::ProgressBar* bar = GameplayProgressBar()) bar->PopProgressBar(false);
    });
}

void CarStage::OnUpdate() {
    // Over the UI the whole step is skipped, so the top bar keeps its present state.
    if (!showProgress || Tarsk::Helper::IsPointerOverUIObject()) return;
    const bool pressed = engine::Input::IsPressed() || engine::Input::KeyWentDown(engine::KeyCode::Space);
    if (pressed) {
        // isFadeOut remembers which way the bar was last sent, so a held press fades it out once
        // and not at every frame.
        if (!isFadeOut) {
            if (TopBar* bar = GameplayTopBar()) bar->FadeOut();
            isFadeOut = true;
        }
    } else if (isFadeOut) {
        if (TopBar* bar = GameplayTopBar()) bar->FadeIn();
        isFadeOut = false;
    }
}

void CarStage::DoneEffect() {
    engine::GameObject* vfx = doneVfx.get();
    if (!vfx) return;
    // Off and then on, so that an effect still active from an earlier call is enabled afresh.
    vfx->SetActive(false);
    vfx->SetActive(true);
    engine::Tweens::DelayedCall(kDoneEffectSeconds, [effect = doneVfx] { SetActive(effect, false); });
}

void CarStage::UpdateMainCamera(engine::Camera* mainCamera) {
    if (!mainCamera) return;
    _mainCamera = mainCamera;
    // One side above 1000 pixels is enough for size 5: 1080 x 1920 gets 5, 800 x 600 gets 4. A
    // perspective camera is stored but not resized.
    if (mainCamera->orthographic())
        mainCamera->SetOrthographicSize(
            engine::Screen::width() > 1000 || engine::Screen::height() > 1000 ? 5.0f : 4.0f);
}

void CarStage::CheckInternet() {
    if (services::Services::Device().Reachability() != services::NetworkReachability::NotReachable) {
        UINoInternet::Hide();
        return;
    }
    UINoInternet* notice = UINoInternet::Instance();
    // The check repeats every three seconds, so a notice already on screen is left alone instead
    // of being shown again.
    if (notice && notice->gameObject().activeSelf()) return;
    UINoInternet::Show();
}

void CarStage::ShowIntAd() {
    engine::Log::Info("Showing interstitial ad");
    engine::Tweens::DelayedCall(*this, kIntAdSeconds, [] { engine::Log::Info("Ad closed, resuming game"); });
}
