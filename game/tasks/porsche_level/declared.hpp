#pragma once

// Tasks and companions of a vehicle theme that stage templates still name.
// They keep their operations so that such content stays valid, but none of
// them does anything of its own and none ever ends its task: each task
// replaces zTask's StartTask (and the steps it lists) with an empty one, so
// only the base's first-update start-up and camera moves can run.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"
#include "game/rewards/sprites_type.hpp"

class CarStage;
class ShowRewarded;

namespace Quillon::Velvane::PorscheLevel {

class Trash;

class BumperRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void AdjustBumper() {}

private:
    void RemoveCover(engine::GameObject* /*moveObj*/, const std::string& /*placingEvent*/) {}
    void PlaceCover(engine::GameObject* /*moveObj*/, const std::string& /*placingEvent*/) {}
};

// Not the working part swap of the global set (::ChangeBumper).
class ChangeBumper : public engine::Component {
public:
    int GetBumperSetup(SpritesType /*spritesType*/, int /*levelID*/) const { return 0; }

protected:
    void OnEnabled() override {}
};

class DustRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void CheckCompletion() {}

protected:
    void OnUpdate() override {}
};

class FoamCleaning : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class GlassRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MoveHammer(int /*id*/) {}

private:
    void FadeSpriteOnCondition(int /*id*/) {}
    std::optional<engine::Sequence> RemoveWindScreen() { return std::nullopt; }
    void ReplaceWindScreen(int /*id*/) {}
    void LoadStage() {}
};

class HeadLightsRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void RemoveItems(int /*id*/) {}
    void PlaceItems(int /*id*/) {}

private:
    void RemoveCover(engine::GameObject* /*moveObj*/, const std::string& /*placingEvent*/) {}
    void PlaceCover(engine::GameObject* /*moveObj*/, const std::string& /*placingEvent*/) {}
};

class InteriorBuff : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
};

class InteriorClean : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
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
    void SetMudPart(int /*partID*/) {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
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

class PorscheMetalRemove : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunToggle(bool /*value*/) {}
    void PlayFallingAudio() {}
    void SetMudPart() {}
    void AdjustStopSign() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    std::optional<engine::Sequence> RemoveStopSign() { return std::nullopt; }
};

class RewardedAtPorscheEnd : public zTask {
public:
    std::vector<engine::Ref<ShowRewarded>> rewards{};

    void StartTask(CarStage* /*stage*/) override {}
    void ShowNextReward() {}
    void DisplayCleanList() {}

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    std::optional<engine::Sequence> ShowNextRewarded() { return std::nullopt; }
    std::optional<engine::Sequence> PlayHornSound() { return std::nullopt; }
    void continueClicked() {}
};

class ScratchBuff : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart(int /*partID*/) {}
    void ChangeTask(float /*delay*/) {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

// Not the working seat task of the global set (::SeatsSoap).
class SeatsSoap : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class TireCleaning : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart(int /*partID*/) {}
    void ChangeTask(float /*delay*/) {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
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

}  // namespace Quillon::Velvane::PorscheLevel
