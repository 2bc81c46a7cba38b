/*
 * Drives a wheel change as a step counter: StartTask resets it and takes the first step, later
 * PerformAction calls advance it, and Complete closes the pass. Delayed work compares the pass
 * number it captured with pass_, while passEnded_ and lifterSentBack_ keep the ending and the
 * lifter's return from repeating within a pass.
 */
#include "game/tasks/global/tyre_change_task.hpp"

#include "game/core/extension.hpp"
#include "game/level/car_stage.hpp"
#include "game/tools/waypoint_lifter.hpp"

void TyreChangeTask::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    inputEnabled = true;
    stepCount = 0;
    // A step-4 chain still waiting from an earlier start now finds a different number and stops:
    // one that captured 1 meets 2.
    ++pass_;
    passEnded_ = false;
    lifterSentBack_ = false;
    const engine::Ref<TyreChangeTask> self(this);
    onStageStarted.Invoke();
    // A handler of onStageStarted may have destroyed the task, so no member is touched before this
    // test.
    if (!self) return;
    PrepareStart();
    PerformAction();
}

void TyreChangeTask::PerformAction() {
    if (!inputEnabled) return;
    ++stepCount;
    if (CarStage* stage = _stage.get())
        stage->UpdateProgressTask(static_cast<float>(stepCount) / static_cast<float>(kSteps));
    switch (stepCount) {
        case 1:
            if (WaypointLifter* lifter = Lifter()) lifter->PlayLifter();
            handHoldingSetup(false);
            ShowHandAfter(kHandAfterLift);
            break;
        case 2:
            handHoldingSetup(false);
            ShowHandAfter(kHandAfterScrews);
            PlayState("ScrewUnFolding");
            break;
        case 3:
            handHoldingSetup(false);
            ShowHandAfter(kHandAfterTyre);
            PlayState("tyreOut");
            break;
        case 4: {
            handHoldingSetup(false);
            PlayState("ScrewFolding");
            // Copied by value into both lambdas; reading pass_ only when they run would make the
            // comparison always true.
            const int pass = pass_;
            Extension::StartDelayAction(*this, kLifterBackAfter, [this, pass] {
                if (pass != pass_) return;
                SendLifterBack();
                Extension::StartDelayAction(*this, kDoneAfterLifterBack, [this, pass] {
                    if (pass == pass_) Complete();
                });
            });
            break;
        }
        default:
            Complete();
            break;
    }
}

void TyreChangeTask::Complete() {
    if (passEnded_) return;
    // Set before the hook is raised, so a handler that calls Complete() again returns at once.
    passEnded_ = true;
    inputEnabled = false;
    const engine::Ref<TyreChangeTask> self(this);
    onStageCompleted.Invoke();
    if (self && LowersLifterOnCompletion()) SendLifterBack();
}

void TyreChangeTask::SendLifterBack() {
    if (lifterSentBack_) return;
    // Set even when no lifter is found, so one assigned later in the pass is not sent back.
    lifterSentBack_ = true;
    if (WaypointLifter* lifter = Lifter()) lifter->LifterGoingBack();
}

void TyreChangeTask::handHoldingSetup(bool isSetup) {
    if (engine::GameObject* hand = handHolding.get()) hand->SetActive(isSetup);
}

void TyreChangeTask::ShowHandAfter(float seconds) {
    Extension::StartDelayAction(*this, seconds, [this] { handHoldingSetup(true); });
}

void TyreChangeTask::PlayState(const char* state) {
    if (engine::Animator* animator = screwAnimator.get()) animator->Play(state);
}
