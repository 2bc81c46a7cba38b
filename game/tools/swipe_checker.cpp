/*
 * Turns pointer strokes into small lifts of the object. OnUpdate records where the stroke is,
 * DetectSwipe measures it against the point where counting began, and OnSwipe applies one lift
 * step and checks for the target height. Reaching that height disables the component, which also
 * stops DetectSwipe, and leaves a delayed action to finish.
 */
#include "game/tools/swipe_checker.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/core/extension.hpp"

namespace {

engine::Vector2 Pointer() {
    return engine::Vector2(engine::Input::pointerPosition());
}

}  // namespace

const char* SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Down:
            return "Down";
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Right:
            return "Right";
    }
    return "";
}

void SwipeChecker::OnUpdate() {
    if (engine::Input::ButtonWentDown(0)) {
        // Both points start at the press, so distance left from an earlier stroke can't count
        // towards this one.
        fingerUpPosition = Pointer();
        fingerDownPosition = fingerUpPosition;
    }
    if (!detectSwipeOnlyAfterRelease && engine::Input::ButtonHeld(0)) {
        fingerDownPosition = Pointer();
        DetectSwipe();
    }
    if (engine::Input::ButtonWentUp(0)) {
        fingerDownPosition = Pointer();
        DetectSwipe();
    }
}

void SwipeChecker::DetectSwipe() {
    // The swipe that finished the lift switched the component off; a release
    // later in the same frame must not lift again or raise swipeDone twice.
    if (!enabled()) return;
    const float dx = std::fabs(fingerDownPosition.x - fingerUpPosition.x);
    const float dy = std::fabs(fingerDownPosition.y - fingerUpPosition.y);
    // The comparison is strict: with the default of 20, a stroke of exactly 20 pixels is not yet a
    // swipe.
    if (!(dx > minDistanceForSwipe || dy > minDistanceForSwipe)) return;
    // The longer axis names the direction, and a tie goes to the horizontal: 25 right and 25 up is
    // Right.
    if (dy > dx)
        OnSwipe(fingerDownPosition.y - fingerUpPosition.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
    else
        OnSwipe(fingerDownPosition.x - fingerUpPosition.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
    // Counting restarts here. A held stroke moving 10 pixels a frame swipes at 30 and again at 60,
    // while a jump of 100 pixels in one frame is a single swipe.
    fingerUpPosition = fingerDownPosition;
}

void SwipeChecker::OnSwipe(SwipeDirection direction) {
    engine::Log::Info(SwipeDirectionName(direction));
    engine::Transform& t = transform();
    engine::Vector3 position = t.localPosition();
    // With `speed` 10 and a frame of 0.02 s, one swipe lifts by 0.2.
    position.y += speed * engine::Time::deltaTime();
    t.SetLocalPosition(position);
    if (position.y < posYtarget) return;
    SetEnabled(false);
    // The action holds a reference and checks it, since the component may be destroyed during the
    // delay. The object is switched off before the hook, so listeners already find it inactive.
    Extension::StartDelayAction(*this, kDoneDelay, [self = engine::Ref<SwipeChecker>(this)] {
        SwipeChecker* checker = self.get();
        if (!checker) return;
        checker->gameObject().SetActive(false);
        checker->swipeDone.Invoke();
    });
}
