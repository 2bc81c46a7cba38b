#pragma once

// Further first-model tasks that stage templates and other declarations name
// (door fixing, sewing, cobwebs, dents, gum, lights, paint colours, washing,
// stickers, tyre changes, end sequences). They keep their operations so that
// such content stays valid, but none of them does anything of its own and none
// ever ends its task. What runs is what zTask does at the moments a class
// leaves to it: an own empty StartTask, per-frame or enable step takes the
// place of the base's, so most of them never count as started.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"

class CarStage;
class ShowRewarded;
class RewardedAtEnd;

class BumperChange : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MovePliers(int /*id*/) {}
    void ReplaceBumper() {}
    void PlaceNewBumper() {}
    void Complete() {}
    void PlaceBumper() {}
};

class CheverletDoorFixing : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void RemoveCover(bool /*placingOnDoor*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart() {}
    std::optional<engine::Sequence> PlacePieces() { return std::nullopt; }
    void PlaceItems(int /*ReplaceCounter*/) {}
    void PlayFallingAudio() {}
    std::optional<engine::Sequence> ReplaceSpeakers() { return std::nullopt; }
    std::optional<engine::Sequence> PlaceDoorLock() { return std::nullopt; }

protected:
    void OnUpdate() override {}
};

class ChewingGumScraping : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Scrape(int /*id*/) {}
    void Complete() {}
};

class ClothSewing : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    std::optional<engine::Sequence> WaitForAdLoadingScreen() { return std::nullopt; }
    void EnableSewControlls() {}
    void SewingMechanic() {}
    void DoorPlacement() {}
    void ScrewAllignment() {}
    void stageCompletion() {}
    float GetCurrentAnimationLength(const std::string& /*animationName*/) const { return 0.0f; }

protected:
    void OnUpdate() override {}
};

class CobWebRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void CheckCompletion() {}
    std::optional<engine::Sequence> PlayAudio() { return std::nullopt; }

protected:
    void OnUpdate() override {}
};

class CrackRemover : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
};

class DentSunctionStep : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void TaskCompleted() {}
};

class DirtScraping : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Scrape(int /*id*/) {}
    void Complete() {}
};

class DustRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void CheckCompletion() {}

protected:
    void OnUpdate() override {}
};

class EngineDustRemoval : public zTask {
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
    void OnEnabled() override {}
    void OnUpdate() override {}
};

class HeatGunCleaner : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
};

class LightsFixing : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MovePliers(int /*id*/) {}
    void AfterRewarded(bool /*isSkipped*/) {}
    void ExtractWires(int /*id*/, const std::function<void()>& /*action*/) {}
    void ReplaceLight(int /*id*/) {}
    void Complete() {}
};

class LiquidSpray : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
};

// Keeps the base StartTask: it does take the stage and count as started.
class MossRemoval : public zTask {
public:
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void Complete() {}
    void Next() {}
    void LoadTaskWIthDelay() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
};

class MudRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunParticlesToggle(bool /*value*/) {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart(int /*partID*/) {}
    void parseEvents() {}
    void OnNext() {}

protected:
    void OnUpdate() override {}
};

class PaintJob : public zTask {
public:
    engine::Ref<RewardedAtEnd> rewardedAtEnd{};

    void StartTask(CarStage* /*stage*/) override {}
    void SelectColor(int /*id*/) {}
    void UpdateColor(int /*id*/) {}
    void PaintJobComplete() {}
    void LoadNextStage(float /*delay*/) {}
    void updateCleanList() {}
    void Complete() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
    void OnDisabled() override {}
};

class PaintJobCargo : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void SelectColor(int /*id*/) {}
    void UpdateColor(int /*id*/) {}
    void PaintJobComplete() {}
    void LoadNextStage(float /*delay*/) {}
    void Complete() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
    void OnDisabled() override {}
};

class PaintJobVehicle : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void SelectColor(int /*id*/) {}
    void UpdateColor(int /*id*/) {}
    void PaintJobComplete() {}
    void LoadNextStage(float /*delay*/) {}
    void Complete() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
    void OnDisabled() override {}
};

class RewardedAtCargoEnd : public zTask {
public:
    std::vector<engine::Ref<ShowRewarded>> rewards{};

    void StartTask(CarStage* /*stage*/) override {}
    void ShowNextReward() {}
    std::optional<engine::Sequence> ShowNextRewarded() { return std::nullopt; }
    std::optional<engine::Sequence> PlayHornSound() { return std::nullopt; }
    void continueClicked() {}

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

class RewardedAtEnd : public engine::Component {
public:
    std::vector<engine::Ref<ShowRewarded>> rewards{};

    void ShowVentReward() {}
    void ShowNextReward() {}
    std::optional<engine::Sequence> ShowNextRewarded() { return std::nullopt; }
    std::optional<engine::Sequence> PlayHornSound() { return std::nullopt; }
    void continueClicked() {}

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

class RewardedAtVehicleEnd : public zTask {
public:
    std::vector<engine::Ref<ShowRewarded>> rewards{};

    void StartTask(CarStage* /*stage*/) override {}
    void ShowNextReward() {}
    std::optional<engine::Sequence> ShowNextRewarded() { return std::nullopt; }
    std::optional<engine::Sequence> PlayHornSound() { return std::nullopt; }
    void continueClicked() {}

protected:
    void OnEnabled() override {}
    void OnDisabled() override {}
};

class RustRemover : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
};

class SpongeCleaner : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}
    void ShowPopUpAfterReward() {}

protected:
    void OnUpdate() override {}
};

// Not the bus theme's working sticker task (Quillon::Velvane::BusLevel::StickerScrapper).
class StickerScrapper : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void RemoveSticker(engine::GameObject* /*sticker*/) {}
    float GetCurrentAnimationLength(const std::string& /*animationName*/) const { return 0.0f; }
    void PlaySound() {}
    void DisplayHints(bool /*display*/) {}
    void GetStickersInfo() {}
    void StageCompleted() {}
};

class Trash : public engine::Component {
public:
    void StartEffect() {}
    // The engine has no press on an object's own collider; this marks the moment.
    void OnPressOnCollider() {}

protected:
    void OnFirstUpdate() override {}
};

class TrashRemoval : public zTask {
public:
    std::vector<engine::Ref<Trash>> _trashes{};

    void StartTask(CarStage* /*stage*/) override {}
    void CheckCompletion() {}
};

// Keeps every base step: switching it on starts it and moves the cameras.
class TyreChangeNew : public zTask {
public:
    void ChangeCameraVew() {}
    void PerformAction() {}
    void AutoPlaceNewTyre() {}
    void ShowRewarded() {}
    void handHoldingSetup(bool /*isSetup*/) {}
};

class TyreChnageCheverlet : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void ChangeCameraVew() {}
    void PerformAction() {}
    void Complete() {}
    void RewardAtEnd(float /*delay*/) {}
    void ChangetyreShadow() {}
    void handHoldingSetup(bool /*isSetup*/) {}
};

class VaccumCleaner : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void ShowOtherAd(float /*delay*/) {}
    void Complete() {}

protected:
    void OnEnabled() override {}
    void OnUpdate() override {}
};

class WashCloth : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
};
