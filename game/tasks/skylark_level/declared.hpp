#pragma once

// Tasks and companions of a vehicle theme that stage templates still name.
// They keep their operations so that such content stays valid, but none of
// them does anything of its own and none ever ends its task: each task
// replaces zTask's StartTask (and the steps it lists) with an empty one, so
// only the base's first-update start-up and camera moves can run.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/level/z_task.hpp"

class CarStage;

namespace Quillon::Velvane::SkylarkLevel {

class BumperRemove;
class Trash;

class AudioPlayer : public engine::Component {
protected:
    void OnCreated() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    void PlayNextClip() {}
    void StopAudio() {}
};

class AutoBlower : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}

private:
    void AutoBlowAction() {}
};

class BrushCleaning : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class BumperCollision : public engine::Component {
public:
    engine::Ref<BumperRemove> cargoSideBuff{};

protected:
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
    void OnTriggerStay(engine::Collider2D& /*other*/) override {}

private:
    void CheckThreshold() {}
    void RemoveScratch(engine::GameObject* /*otherObj*/) {}
};

class BumperRemove : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunToggle(bool /*value*/) {}
    void PlayFallingAudio() {}
    void SetMudPart() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    std::optional<engine::Sequence> PlaceBumper() { return std::nullopt; }
};

class InteriorCleaning : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart(int /*partID*/) {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class LightsFixing : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MovePliers(int /*id*/) {}
    void AfterRewarded(bool /*isSkipped*/) {}
    void Complete() {}

private:
    void ExtractWires(int /*id*/, const std::function<void()>& /*action*/) {}
    std::optional<engine::Sequence> PlaceLights() { return std::nullopt; }
};

class MossRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void Complete() {}
    void Next() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    void LoadTaskWIthDelay() {}
};

class MudRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart(int /*partID*/) {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class PaintDecolorize : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    std::optional<engine::Sequence> CompleteCoroutine() { return std::nullopt; }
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

class Trash : public engine::Component {
public:
    void StartEffect() {}

protected:
    void OnFirstUpdate() override {}
    void OnUpdate() override {}

private:
    void PerformClick() {}
    std::optional<engine::Sequence> MoveTrashGroup() { return std::nullopt; }
};

class TrashRemoval : public zTask {
public:
    std::vector<engine::Ref<Trash>> _trashes{};

    void StartTask(CarStage* /*stage*/) override {}
    void CheckCompletion() {}
};

}  // namespace Quillon::Velvane::SkylarkLevel
