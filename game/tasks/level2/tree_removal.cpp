/*
 * Plays the shake and the pull as one sequence that StartAnimation launches and isAnimating
 * guards. Start and end poses are worked out once at the beginning, and each frame sets the pose
 * from them rather than from the last frame, so no error builds up.
 */
#include "game/tasks/level2/tree_removal.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"

namespace Quillon::Velvane::Level2 {

void TreeRemoval::StartAnimation() {
    if (isAnimating) return;
    isAnimating = true;
    StartSequence(AnimateObject());
}

engine::Sequence TreeRemoval::AnimateObject() {
    engine::Transform& pose = transform();
    const engine::Vector3 startPosition = pose.position();
    const engine::Quaternion startRotation = pose.rotation();
    const engine::Vector3 direction = pullOutDirection.magnitude() <= kNoDirection
                                          ? engine::Vector3::zero()
                                          : pullOutDirection.normalized();
    const engine::Vector3 endPosition = startPosition + direction * pullOutDistance;
    const engine::Quaternion endRotation = startRotation * engine::Quaternion::Euler(0, 0, rotationAngle);

    // The sway follows the game clock since start-up, not since the shake
    // began, so it starts wherever the sine happens to be.
    for (float shake = 0.0f; shake < shakeDuration;) {
        shake += engine::Time::deltaTime();
        const float sway = std::sin(engine::Time::time() * shakeSpeed) * shakeIntensity;
        pose.SetPosition(startPosition + engine::Vector3(sway, 0, 0));
        co_await engine::Wait::NextFrame();
    }
    // Takes out the last sway offset, so the pull begins exactly at the start position.
    pose.SetPosition(startPosition);
    float pull = 0.0f;
    do {
        pull += engine::Time::deltaTime();
        // The pull is done after 1 s but the loop runs for 2: at 0.5 s f is 0.5, and from 1 s on
        // the clamp holds it at 1, so the tree rests in its end pose.
        const float f = engine::Mathf::Clamp01(pull / kPullSeconds);
        pose.SetPosition(engine::Vector3::LerpUnclamped(startPosition, endPosition, f));
        pose.SetRotation(engine::Quaternion::Lerp(startRotation, endRotation, f));
        co_await engine::Wait::NextFrame();
    } while (pull < kCompleteAfterShake);
    pose.SetPosition(endPosition);
    pose.SetRotation(endRotation);
    // Cleared before the hook is raised, so a listener may call StartAnimation again at once.
    isAnimating = false;
    onComplete.Invoke();
}

}  // namespace Quillon::Velvane::Level2
