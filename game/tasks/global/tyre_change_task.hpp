#pragma once

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "game/level/z_task.hpp"

class WaypointLifter;

// A first-model wheel change in five steps, one per PerformAction(): the task
// takes step 1 itself as it starts, authored wiring (taps, the rig's animation
// events) the others. Each step reports stepCount / 5 to the stage (when there
// is one) and then:
//   1  the lifter lifts; the hint hand shows 4.5 s later
//   2  the rig plays "ScrewUnFolding"; the hand shows 6 s later
//   3  the rig plays "tyreOut"; the hand shows 2.5 s later
//   4  the rig plays "ScrewFolding"; 8.5 s later the lifter goes back and
//      2.5 s after that the task completes by itself
//   5  the task completes
// Every step hides the hand at once; a show scheduled by an earlier step is
// not cancelled. Delays are game time on the task, so switching it off drops
// them.
//
// A pass runs from StartTask to its completion: it raises onStageCompleted
// once and sends the lifter back at most once, however step 5, Complete() and
// the step-4 chain meet; a Complete() after the end does nothing, and the
// chain does nothing for a later pass. StartTask runs on the enable and again
// at the first update, so step 1 is taken twice at the first switch-on.
class TyreChangeTask : public zTask {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> handHolding;  // optional
    engine::Ref<engine::Animator> screwAnimator;  // optional
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    bool inputEnabled = false;
    int stepCount = 0;

    static constexpr int kSteps = 5;
    static constexpr float kHandAfterLift = 4.5f;
    static constexpr float kHandAfterScrews = 6.0f;
    static constexpr float kHandAfterTyre = 2.5f;
    static constexpr float kLifterBackAfter = 8.5f;
    static constexpr float kDoneAfterLifterBack = 2.5f;

    void StartTask(CarStage* stage) override;
    void PerformAction();
    void handHoldingSetup(bool isSetup);
    // Ends the pass: input off, onStageCompleted raised, and on the car the
    // lifter sent back.
    void Complete();

protected:
    // The lifter of this task, when one is set.
    virtual WaypointLifter* Lifter() const = 0;
    // The task's own preparation, after onStageStarted and before step 1.
    virtual void PrepareStart() = 0;
    virtual bool LowersLifterOnCompletion() const = 0;

private:
    void ShowHandAfter(float seconds);
    void PlayState(const char* state);
    void SendLifterBack();

    int pass_ = 0;
    bool passEnded_ = false;
    bool lifterSentBack_ = false;
};
