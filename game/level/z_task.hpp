#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/tween/ease.hpp"
#include "game/level/camera_view.hpp"

class CarStage;

// Base of the first task model's tasks: follows the task's masks and reports
// their progress to the stage, opens the progress display, moves the cameras
// through the task's views and completes the task through the stage.
//
// A subclass prepares itself in StartTask, which runs on every enable and once
// more at the first update, so it must tolerate the repeat.
class zTask : public engine::Component {
public:
    bool isProgression = false;
    float progressTask = 0.0f;
    int ProgressionID = 0;
    float cameraTweenDuration = 1.0f;
    engine::Ease cameraEasyType = engine::Ease::Unset;
    engine::Ref<engine::GameObject> parentObject;
    engine::Sprite progressIcon;
    std::vector<engine::Ref<CameraView>> _cameraViews;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;
    std::vector<engine::Ref<engine::ScratchMask>> _scratchCardManagers;
    int currentViewID = -1;
    bool isInputEnabled = false;
    engine::Ref<CarStage> _stage;

    virtual void StartTask(CarStage* stage);
    virtual void OnTaskComplete(int taskID);
    virtual void NextCameraView();
    virtual void NextCameraView(engine::Camera* mainCamera, engine::Camera* overlayCamera);

    void OnProgress(float progress);
    void OnCompleted();
    void OnCameraTransitionFinished();
    bool IsPointerOverUI() const;

    bool isTapped() const { return isTapped_; }
    void SetIsTapped(bool value) { isTapped_ = value; }

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    bool IsTablet() const;

    bool isStarted = false;
    bool isCompleted = false;
    bool isTappedDown = false;
    bool isTappedUp = false;

private:
    bool mouseDown = false;
    bool mouseUp = false;
    bool mouseHeld = false;
    bool isTapped_ = false;
    float maxProgress = 0.0f;
    float currentProgress = 0.0f;
    std::vector<engine::Connection> maskProgress_;
};
