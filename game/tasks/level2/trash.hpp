#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Quillon::Velvane::Level2 {

// One piece of trash on the car. Offered (StartEffect) it shows its ring; a
// press on its own collider while play is on throws it off the car: each of
// its groups (or, without groups, the item itself) grows to 1.35 times its
// size in 0.2 s and then travels moveDirection in moveDuration, the groups
// starting 0.075 s apart. onCompletion follows 1.15 s after the tap, before
// any group has arrived. Offered, done and moved happen once each.
class Trash : public engine::Component {
public:
    static constexpr float kZoomFactor = 1.35f;
    static constexpr float kZoomSeconds = 0.2f;
    static constexpr float kGroupStagger = 0.075f;
    static constexpr float kReportDelay = 1.15f;

    std::vector<engine::Ref<engine::GameObject>> trashGroups;
    engine::Vector3 moveDirection;
    engine::Ref<engine::GameObject> circleMark;  // the ring of the item to tap
    engine::Hook<> onCompletion;
    engine::Hook<> onStart;                // raised when offered
    engine::Ref<engine::AudioSource> sfx;  // optional
    bool isCompleted = false;
    static constexpr float fadeDuration = 0.5f;
    static constexpr float moveDuration = 1.0f;
    static constexpr float scaleUpDuration = 0.3f;
    // Taken at the first update; only the collider and the camera are used.
    engine::Ref<engine::Collider2D> colliderComponent;
    engine::Vector3 initialScale;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isStarted = false;

    engine::Hook<>& OnTrashCompleted() { return onCompletion; }

    void StartEffect();

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    void PerformClick();
    engine::Sequence MoveTrashGroup();
    engine::Sequence MoveObject(engine::Ref<engine::GameObject> target);
};

}  // namespace Quillon::Velvane::Level2
