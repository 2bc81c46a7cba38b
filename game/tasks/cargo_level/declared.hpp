#pragma once

// Tasks and companions of a vehicle theme that stage templates still name.
// They keep their operations so that such content stays valid, but none of
// them does anything of its own and none ever ends its task: each task
// replaces zTask's StartTask (and the steps it lists) with an empty one, so
// only the base's first-update start-up and camera moves can run.

#include <optional>

#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"

class CarStage;

namespace Quillon::Velvane::CargoLevel {

class BumperRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void AdjustBumper(int /*ReplaceCounter*/) {}
    void LoadStage() {}

private:
    std::optional<engine::Sequence> ReplaceBumper() { return std::nullopt; }
    std::optional<engine::Sequence> ReplaceGrill() { return std::nullopt; }
    std::optional<engine::Sequence> RemoveLights() { return std::nullopt; }
    std::optional<engine::Sequence> PlaceLights() { return std::nullopt; }
};

class CargoScrapeScratch : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}
};

class CargoSideBuff : public zTask {
public:
    void PlayFallingAudio() {}
    void StartTask(CarStage* /*stage*/) override {}
    void WaterGunToggle(bool /*value*/) {}
    void SetMudPart() {}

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
    void ReplaceWindScreen() {}
    void LoadStage() {}
};

}  // namespace Quillon::Velvane::CargoLevel
