/*
 * Connects a task to the running stage: mask progress goes in through `OnProgress` and out to the
 * stage's progress display, and completion goes through the stage's debounced step to the next
 * task. Enabling starts the task and moves the cameras to its first view; the first update starts
 * it again, then subscribes to the masks and opens the display. The stage is taken from the level
 * manager, so a task works on whichever stage is running at that moment. Pointer flags are
 * gathered each frame between start and completion.
 */
#include "game/level/z_task.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/helper.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace {

// Null without a level manager or while no stage is loaded, so callers check the result.
CarStage* RunningStage() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->tempStage.get() : nullptr;
}

}  // namespace

void zTask::OnEnabled() {
    StartTask(nullptr);
    // One before the first view, so the step below lands on view 0 each time the object is
    // enabled.
    currentViewID = -1;
    NextCameraView();
}

void zTask::OnFirstUpdate() {
    StartTask(nullptr);
    if (isProgression) {
        if (CarStage* stage = RunningStage()) {
            _stage = stage;
            for (auto& mask : _scratchCardManagers)
                if (engine::ScratchMask* m = mask.get())
                    maskProgress_.push_back(m->progressChanged.Add(*this, &zTask::OnProgress));
            // Counts the list's slots, including those whose reference is empty and was not
            // subscribed to above.
            maxProgress = static_cast<float>(_scratchCardManagers.size());
            UIGameplay* gameplay = UIGameplay::Instance();
            if (Tarsk::ProgressBar* bar = gameplay ? gameplay->progressBar.get() : nullptr)
                bar->Init(progressIcon);
        }
    }
    CarStage* stage = _stage.get();
    if (!isProgression && stage) stage->UpdateProgressTask(0.0f);
    if (stage) stage->InitProgressTask(isProgression);
}

void zTask::OnDestroyed() {
    maskProgress_.clear();
}

// The argument is ignored in favour of the level manager's stage, which is why the callers in this
// class can pass null.
void zTask::StartTask(CarStage* /*stage*/) {
    _stage = RunningStage();
    isStarted = true;
    OnCameraTransitionFinished();
}

// `StartTask` calls this directly, so the listed objects go off as the task starts, without
// waiting for a camera tween.
void zTask::OnCameraTransitionFinished() {
    for (auto& object : _objectsToDisable)
        if (engine::GameObject* o = object.get()) o->SetActive(false);
}

void zTask::OnProgress(float progress) {
    // With several masks, one mask's fraction does not describe the whole task, so it is not
    // reported.
    if (_scratchCardManagers.size() > 1) return;
    engine::ScratchMask* first = _scratchCardManagers.empty() ? nullptr : _scratchCardManagers[0].get();
    // A restoring mask runs the other way: a reading of 0.25 is reported as 0.75.
    if (first && first->mode() == engine::ScratchMode::Restore) progress = 1.0f - progress;
    currentProgress = progress;
    // `maxProgress` is 0 until the first update has counted the masks; the test avoids dividing by
    // it.
    progressTask = maxProgress > 0.0f ? progress / maxProgress : progress;
    if (CarStage* stage = _stage.get()) stage->UpdateProgressTask(progressTask);
    engine::Log::Info("maxProgress " + engine::FormatFloat(maxProgress) + " progressTask " +
                      engine::FormatFloat(progressTask));
}

void zTask::OnCompleted() {
    // A single mask already reports through `OnProgress`; otherwise each call here counts one more
    // finished mask.
    if (!isProgression || _scratchCardManagers.size() == 1) return;
    currentProgress += 1.0f;
    CarStage* stage = _stage.get();
    if (stage) stage->UpdateProgressTask(stage->progressTask);
    engine::Log::Info("maxProgress " + engine::FormatFloat(maxProgress) + " progressTask " +
                      engine::FormatFloat(progressTask));
}

void zTask::OnTaskComplete(int /*taskID*/) {
    // Completed only when the stage takes it. A completion the stage's
    // debounce refuses (a quick second tap lands on the task that has just
    // come on) leaves the task free to complete again, or it could never end.
    CarStage* stage = RunningStage();
    // Without a running stage nobody can refuse, so the task counts as completed.
    isCompleted = !stage || stage->TryLoadNextTask();
}

void zTask::OnUpdate() {
    // Once completed, the task stops reading input and its pointer flags keep their last values.
    if (!isStarted || isCompleted) return;
    // One branch runs per frame, so a press sets `mouseDown` first and `mouseHeld` on a later
    // frame. The mouse flags add up during a tap and clear on the first idle frame, while
    // `isTappedDown` and `isTappedUp` stay set.
    if (engine::Input::ButtonWentDown(0)) {
        mouseDown = true;
        isTappedDown = true;
    } else if (engine::Input::ButtonWentUp(0)) {
        mouseUp = true;
        isTappedUp = true;
    } else if (engine::Input::ButtonHeld(0)) {
        mouseHeld = true;
    } else {
        mouseDown = mouseUp = mouseHeld = false;
    }
}

bool zTask::IsPointerOverUI() const {
    return Tarsk::Helper::IsPointerOverUIObject();
}

bool zTask::IsTablet() const {
    // One side above 1000 is enough; exactly 1000 does not count.
    return engine::Screen::width() > 1000 || engine::Screen::height() > 1000;
}

void zTask::NextCameraView() {
    if (_cameraViews.empty()) return;
    // Cycles through the views: with three, -1 goes to 0, then 1, 2 and back to 0. An empty slot
    // still uses up its turn, leaving the cameras where they are.
    currentViewID = (currentViewID + 1) % static_cast<int>(_cameraViews.size());
    if (!_cameraViews[static_cast<std::size_t>(currentViewID)]) return;
    CarStage* stage = RunningStage();
    NextCameraView(engine::Camera::main(), stage ? stage->_overlayCamera.get() : nullptr);
}

void zTask::NextCameraView(engine::Camera* mainCamera, engine::Camera* overlayCamera) {
    if (_cameraViews.empty() || currentViewID < 0 || currentViewID >= static_cast<int>(_cameraViews.size()))
        return;
    CameraView* view = _cameraViews[static_cast<std::size_t>(currentViewID)].get();
    if (!view || !mainCamera) return;
    const double duration = cameraTweenDuration;
    engine::Transform& viewPose = view->transform();
    engine::Tweens::Rotate(mainCamera->transform(), viewPose.rotation(), duration).SetEase(cameraEasyType);
    engine::Tweens::Move(mainCamera->transform(), viewPose.position(), duration).SetEase(cameraEasyType);
    // Raised as the tweens are set up, before the camera has arrived.
    view->onViewStart.Invoke();
    engine::Log::Info("Camera " + engine::FormatFloat(cameraTweenDuration) + " view start" +
                      view->gameObject().name());
    // An orthographic camera's view does not grow or shrink with distance, so zooming needs a
    // tween of its size.
    if (mainCamera->orthographic()) {
        engine::Tweens::OrthographicSize(*mainCamera, view->cameraMobileSize, duration)
            .SetEase(cameraEasyType);
        engine::Tweens::Move(mainCamera->transform(), view->cameraMobilePosition, duration)
            .SetEase(cameraEasyType);
    }
    if (overlayCamera && overlayCamera->orthographic()) {
        engine::Tweens::OrthographicSize(*overlayCamera, view->cameraMobileSize, duration)
            .SetEase(cameraEasyType);
        // `onViewSet` hangs on this tween, so it is raised only when an orthographic overlay
        // camera is passed.
        engine::Tweens::Move(overlayCamera->transform(), view->cameraMobilePosition, duration)
            .SetEase(cameraEasyType)
            .OnComplete([ref = engine::Ref<CameraView>(view)] {
                // The view may be destroyed while the tween runs, so the callback holds a `Ref`
                // and checks it instead of keeping a raw pointer.
                if (CameraView* v = ref.get()) {
                    v->onViewSet.Invoke();
                    engine::Log::Info("Camera view set" + v->gameObject().name());
                }
            });
    }
}
