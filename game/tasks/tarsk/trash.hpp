#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace Tarsk {

// A pile of trash that a task's wiring makes tappable and then clears in one
// go. StartTrash() raises onStart and switches the marker and the object's own
// 2D collider on, so a tap target on the object answers; ClearnTrash() switches
// both off and plays the clip, then, on game time, the groups pop up one after
// another (group k drawn at order 999 - k, scaled to 1.5 in 0.4 s, OutBack,
// from 0.1 k s), and when the last has popped every group fades out while the
// pile flies to moveDirection (1 s each, OutQuad); there the object goes off
// and onComplete is raised. A pile of three groups is gone at 1.6 s; one
// without groups flies at once and is gone at 1 s.
//
// A group without a sprite renderer still pops up but is neither sorted nor
// faded; each call of ClearnTrash clears the pile again.
class Trash : public engine::Component {
public:
    static constexpr float kPoppedScale = 1.5f;
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kPopStagger = 0.1f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr int kTopSortingOrder = 999;

    std::vector<engine::Ref<engine::GameObject>> trashGroups;
    engine::Vector3 moveDirection;  // the world position the pile flies to
    engine::Ref<engine::GameObject> circleMark;
    engine::Hook<> onComplete;
    engine::Hook<> onStart;
    engine::Ref<engine::AudioSource> audioSource;

    Trash();

    void StartTrash();
    void ClearnTrash();

private:
    void SetCollider(bool on, const char* step);
    void FlyAway();
    void Warn(const std::string& text) const;
};

}  // namespace Tarsk
