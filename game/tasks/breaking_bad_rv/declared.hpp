#pragma once

// Tasks and companions of a vehicle theme that stage templates still name.
// They keep their operations so that such content stays valid, but none of
// them does anything of its own and none ever ends its task: each task
// replaces zTask's StartTask (and the steps it lists) with an empty one, so
// only the base's first-update start-up and camera moves can run.

#include <functional>
#include <optional>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"

class CarStage;

namespace Quillon::Velvane::BreakingBadRV {

class BulletScrap : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class BumperRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void AdjustBumper(int /*isBumper*/) {}
    void WaitUntilAnimation(engine::Animator* /*animator*/) {}
    void LoadStage() {}

private:
    std::optional<engine::Sequence> RemoveAndPlace(engine::GameObject* /*bumperOld*/,
                                                   engine::GameObject* /*bumperNew*/,
                                                   const engine::AudioClip& /*audioClip*/) {
        return std::nullopt;
    }
    void SetUpSortingOrder(engine::GameObject* /*spriteGameObject*/) {}
};

class DirtRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart(int /*partID*/) {}
    void RemovePizzaOnVan() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    std::optional<engine::Sequence> RemovePizza() { return std::nullopt; }
};

class LadderRemove : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunToggle(bool /*value*/) {}
    void PlayFallingAudio() {}
    void SetMudPart() {}
    void AdjustLights() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    void RemoveLadder() {}
    std::optional<engine::Sequence> PlaceBumper() { return std::nullopt; }
};

class MossRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void Complete() {}
    void Next() {}
    void LoadTaskWIthDelay() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class MudRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void TriggerCompleteEvent() {}
    void SetMudPart(int /*partID*/) {}
    void RemovePizzaOnVan() {}
    void RemoveLabCoatOnVan() {}
    void RemoveMaskOnVan() {}
    void RemoveHatOnVan() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    std::optional<engine::Sequence> RemoveObject(engine::GameObject* /*objectToRemove*/, bool /*left*/,
                                                 const std::function<void()>& /*onComplete*/) {
        return std::nullopt;
    }
};

class PaintJobVehicle : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void SelectColor(int /*id*/) {}
    void PaintJobComplete() {}
    void Complete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    void UpdateColor(int /*id*/) {}
    void LoadNextStage(float /*delay*/) {}
};

class WeldingLadder : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MoveParentToTarget() {}
    void FinalAction() {}

protected:
    void OnUpdate() override {}
};

}  // namespace Quillon::Velvane::BreakingBadRV
