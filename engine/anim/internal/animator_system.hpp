#pragma once

#include <vector>

#include "engine/core/frame_stage.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Scene;
class Animator;
class Animation;

// Advances a scene's animators and legacy animations in FrameStage::Animators
// by the frame's game time, in the order they were first enabled. Only active
// and enabled ones advance, so a switched-off animator neither moves on nor
// fires events. Made with the first animator or animation to be enabled.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Scene& scene);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // False outside a scene.
    static bool Enlist(Animator& animator);
    static bool Enlist(Animation& animation);

private:
    void Advance(double seconds);

    Scene& scene_;
    SystemId system_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
