/*
 * Squeezes the bottle's handle while the tool reports use, and counts soap cards until the task
 * ends. Enabling looks up the tool on the bottle and subscribes to it, while StartTask shows the
 * bottle and resets the count. Spraying and card reports are independent paths that meet in
 * Complete, which hides the bottle and so makes StartSpraying ignore later use reports.
 */
#include "game/tasks/global/mats_soap.hpp"

#include "engine/tween/tweens.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"

namespace {

constexpr double kSqueezeSeconds = 0.2;
// The rest scale is 1.0; the OutBack ease carries the handle a little past 1.2 before it settles
// there.
constexpr float kSqueezedScale = 1.2f;

}  // namespace

MatsSoap::MatsSoap() {
    RegisterOperation("OnSoapCleaned", &MatsSoap::OnSoapCleaned);
    RegisterOperation("Complete", &MatsSoap::Complete);
}

void MatsSoap::OnEnabled() {
    engine::GameObject* bottle = sprayBottle.get();
    spray = bottle ? bottle->GetComponent<zTool>() : nullptr;
    ResetSoap();
    // Without a tool there is no spray or squeeze, but the cards still count and can end the task.
    if (zTool* tool = spray.get()) {
        toolUsed_ = tool->OnToolUsed.Add(*this, &MatsSoap::StartSpraying);
        toolUsedEnd_ = tool->OnToolUsedEnd.Add(*this, &MatsSoap::StopSpraying);
    }
}

void MatsSoap::OnDisabled() {
    toolUsed_.Reset();
    toolUsedEnd_.Reset();
}

void MatsSoap::ResetSoap() {
    scratchCounter = 0;
    timeElapsed = 0.0f;
    TaskSupport::SetAllActive(soapSprites, false);
}

void MatsSoap::StartTask(CarStage* stage) {
    currentStage = stage;
    isActive = true;
    TaskSupport::SetActive(sprayBottle, true);
    ResetSoap();
}

void MatsSoap::StartSpraying() {
    const engine::GameObject* bottle = sprayBottle.get();
    if (!bottle || !bottle->activeSelf()) return;
    TaskSupport::SetActive(sprayParticles, true);
    if (engine::GameObject* handle = sprayHandle.get()) {
        _sprayTween = engine::Tweens::Scale(handle->transform(), kSqueezedScale, kSqueezeSeconds)
                          .SetEase(engine::Ease::OutBack);
        // Lets the next idle report start one way back; while the flag is true, StopSpraying
        // leaves the running tween alone.
        easingBack_ = false;
    }
}

void MatsSoap::StopSpraying() {
    TaskSupport::SetActive(sprayParticles, false);
    // The tool reports idleness on every frame; restarting the way back on
    // each of them would kill it before it ever moved and leave the handle
    // squeezed for good.
    if (easingBack_) return;
    // The squeeze must end first, or two tweens would set the handle's scale at the same time.
    _sprayTween.Kill();
    if (engine::GameObject* handle = sprayHandle.get()) {
        _sprayTween =
            engine::Tweens::Scale(handle->transform(), 1.0f, kSqueezeSeconds).SetEase(engine::Ease::OutBack);
        easingBack_ = true;
    }
}

void MatsSoap::OnSoapCleaned() {
    ++scratchCounter;
    if (CarStage* stage = _stage.get())
        stage->UpdateProgressTask(TaskSupport::Fraction(scratchCounter, soapSprites.size()));
    // With three sprites the reports are about 0.33, 0.67 and 1.0, and the third enters here. The
    // sprites are shown before Complete, so its listeners find the soap already visible.
    if (scratchCounter >= static_cast<int>(soapSprites.size())) {
        TaskSupport::SwitchOffCards(_scratchCardManagers);
        TaskSupport::SetAllActive(soapSprites, true);
        Complete();
    }
    OnCompleted();
}

void MatsSoap::Complete() {
    isActive = false;
    TaskSupport::SetActive(sprayBottle, false);
    TaskSupport::SetActive(sprayParticles, false);
    TaskSupport::StopAudio(sprayAudioSource);
    onStageCompleted.Invoke();
}
