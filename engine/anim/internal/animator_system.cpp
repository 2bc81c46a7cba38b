/*
 * Advances a scene's animators, then its legacy animations, from one callback registered with the
 * scene. Components enlist themselves through the scene's module, and the lists hold Refs, so
 * entries whose component is gone are dropped at the start of the next pass.
 */
#include "engine/anim/internal/animator_system.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/scene.hpp"

namespace engine {

AnimatorSystem::AnimatorSystem(Scene& scene) : scene_(scene) {
    system_ = scene_.AddSystem(FrameStage::Animators, [this](double seconds) { Advance(seconds); });
}

// The registered callback captures this object and must not outlive it.
AnimatorSystem::~AnimatorSystem() {
    scene_.RemoveSystem(system_);
}

bool AnimatorSystem::Enlist(Animator& animator) {
    Scene* s = animator.scene();
    if (s) s->Module<AnimatorSystem>().animators_.emplace_back(animator);
    return s != nullptr;
}

bool AnimatorSystem::Enlist(Animation& animation) {
    Scene* s = animation.scene();
    if (s) s->Module<AnimatorSystem>().animations_.emplace_back(animation);
    return s != nullptr;
}

void AnimatorSystem::Advance(double seconds) {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
    // Snapshots: what is enabled during the pass advances from the next frame.
    const std::vector<Ref<Animator>> animators = animators_;
    // Handlers run during the pass may enlist more components, and growing the member lists would
    // invalidate iterators over them.
    const std::vector<Ref<Animation>> animations = animations_;
    // Each entry is checked just before its turn, because an earlier one's event may have disabled
    // or destroyed it.
    for (const auto& r : animators)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(seconds);
    for (const auto& r : animations)
        if (Animation* a = r.get(); a && a->isActiveAndEnabled()) a->Advance(seconds);
}

}  // namespace engine
