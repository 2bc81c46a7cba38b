#pragma once

// Tasks and companions of a vehicle theme that stage templates still name.
// They keep their operations so that such content stays valid, but none of
// them does anything of its own and none ever ends its task: each task
// replaces zTask's StartTask (and the steps it lists) with an empty one, so
// only the base's first-update start-up and camera moves can run.

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "game/level/z_task.hpp"

class CarStage;

namespace Quillon::Velvane::RollsRoyce {

class GrillRemoval;
class LogoRemoval;

class BumperRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MoveHammer(int /*id*/, engine::Transform* /*targetObj*/, engine::AudioSource* /*audioSource*/,
                    engine::ParticleSystem* /*particle*/,
                    const std::vector<engine::Ref<engine::GameObject>>& /*target*/,
                    const std::function<void()>& /*callback*/) {}
    void AdjustBumper(int /*isBumper*/) {}
    void LoadStage() {}

private:
    void LogEvent(int /*id*/) {}
    std::optional<engine::Sequence> RemoveAndPlace(engine::GameObject* /*oldObj*/,
                                                   engine::GameObject* /*newObj*/,
                                                   const engine::AudioClip& /*audioClip*/,
                                                   const std::function<void()>& /*callback*/) {
        return std::nullopt;
    }
    void SetUpSortingOrder(engine::GameObject* /*spriteGameObject*/) {}
};

class CrackRemover : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void Complete() {}

protected:
    void OnUpdate() override {}
};

class GrillCollision : public engine::Component {
public:
    engine::Ref<GrillRemoval> logoRemoval{};

protected:
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
    void OnTriggerStay(engine::Collider2D& /*other*/) override {}

private:
    void CheckThreshold() {}
    void RemoveScratch(engine::GameObject* /*otherObj*/) {}
};

class GrillRemoval : public zTask {
public:
    void RotateGrill() {}
    void StartTask(CarStage* /*stage*/) override {}
    void SetToolVisible(bool /*value*/) {}
    void PlayFallingAudio() {}
    void OnCollisionComplete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    void RemoveGrill() {}
    std::optional<engine::Sequence> RemoveAndPlace(engine::GameObject* /*oldObj*/,
                                                   engine::GameObject* /*newObj*/,
                                                   const engine::AudioClip& /*audioClip*/) {
        return std::nullopt;
    }
};

class LogoCollision : public engine::Component {
public:
    engine::Ref<LogoRemoval> logoRemoval{};

protected:
    void OnTriggerEnd(engine::Collider2D& /*other*/) override {}
    void OnTriggerStay(engine::Collider2D& /*other*/) override {}

private:
    void CheckThreshold() {}
    void RemoveScratch(engine::GameObject* /*otherObj*/) {}
};

class LogoRemoval : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void SetToolVisible(bool /*value*/) {}
    void PlayFallingAudio() {}
    void OnCollisionComplete() {}

protected:
    void OnUpdate() override {}
    void OnEnabled() override {}

private:
    void RemoveLogo() {}
    std::optional<engine::Sequence> RemoveAndPlace(engine::GameObject* /*oldObj*/,
                                                   engine::GameObject* /*newObj*/,
                                                   const engine::AudioClip& /*audioClip*/) {
        return std::nullopt;
    }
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

class WeldingGrill : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}
    void MoveParentToTarget() {}
    void FinalAction() {}

protected:
    void OnUpdate() override {}
};

}  // namespace Quillon::Velvane::RollsRoyce
