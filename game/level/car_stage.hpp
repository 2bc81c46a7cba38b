#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "game/core/cooldown.hpp"

class zTask;
class Level;
namespace Tarsk {
class CarTask;
}

// The root component of every stage template: runs the stage's tasks in order
// and carries progress between the tasks and the gameplay screen.
class CarStage : public engine::Component {
public:
    int idStage = 0;
    float progressTask = 0.0f;
    std::vector<engine::Ref<zTask>> _tasks;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _overlayCamera;
    engine::Ref<engine::GameObject> carSetupMain;
    engine::Ref<engine::GameObject> carSetupInside;
    engine::Ref<Level> _currentLevel;
    engine::Vector3 mainCameraPosition;
    engine::Vector3 insideCameraPosition;
    engine::Quaternion mainCameraRotation;
    engine::Quaternion insideCameraRotation;
    engine::Ref<zTask> currentTask;
    Cooldown cooldown{0.15f};
    int taskId = 0;
    std::vector<engine::Ref<Tarsk::CarTask>> _carTasks;
    engine::Ref<engine::GameObject> doneVfx;
    bool showProgress = false;
    bool isFadeOut = false;

    CarStage();

    void LoadStage(int _idStage);
    void LoadNextTask();
    // LoadNextTask, answering whether the stage took the completion: false
    // while the debounce refuses it.
    bool TryLoadNextTask();
    void LoadTaskWithDelay(float delay);
    void ChangeCarSetup(bool value);
    void NextTask();
    bool IsTaskLast() const;
    void InitProgressTask(bool isShow);
    void UpdateProgressTask(float progress);
    void DoneProgressTask();
    void DoneEffect();
    void UpdateMainCamera(engine::Camera* mainCamera);
    void CheckInternet();
    // A stand-in pause around an interstitial that never stops the game clock.
    void ShowIntAd();

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    void SwitchCarSetup(bool value);
};
