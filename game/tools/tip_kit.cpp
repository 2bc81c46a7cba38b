/*
 * Small stateless helpers for tools that work with a tip: a flat distance test, playing a clip on
 * the owner, and the closing step that announces and then hides.
 */
#include "game/tools/tip_kit.hpp"

#include <cmath>
#include <string>

#include "engine/anim/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace TipKit {

bool InReach(const engine::GameObject& tip, const engine::GameObject& target, float distance) {
    const engine::Vector3 a = tip.transform().position();
    const engine::Vector3 b = target.transform().position();
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // The border counts as reached: offsets of 3 and 4 give 5, which is in reach for a distance of
    // 5.
    return std::sqrt(dx * dx + dy * dy) <= distance;
}

void PlayOwnAnimation(engine::Component& owner, std::string_view clip, bool warnWithout) {
    engine::Animation* animation = owner.GetComponent<engine::Animation>();
    if (!animation) {
        if (warnWithout) engine::Log::Warning("\"" + owner.gameObject().name() + "\": no animation to play");
        return;
    }
    if (clip.empty())
        animation->Play();
    else
        animation->Play(clip);
}

void AnnounceAndHide(engine::Component& tool, engine::Hook<>& onDone) {
    // Taken before the hook runs, because a listener may destroy the tool and `tool` would then
    // dangle.
    const engine::Ref<engine::Component> self(&tool);
    onDone.Invoke();
    if (self) tool.gameObject().SetActive(false);
}

}  // namespace TipKit
