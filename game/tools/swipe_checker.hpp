#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/math/vector2.hpp"

enum class SwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// Lifts its object out of the way, a little per swipe, wherever on the screen
// the player strokes (play on or off alike). A stroke counts as a swipe each
// time it has travelled more than `minDistanceForSwipe` screen pixels on
// either axis since it began or since its last swipe, tested every held frame
// and at the release (only at the release with `detectSwipeOnlyAfterRelease`).
// Each swipe, whatever its direction, raises the object's local y by `speed`
// times that frame's game-time step and logs the direction's name. Once the
// local y reaches `posYtarget` the component switches itself off, and 1 s of
// game time later switches the object off and raises `swipeDone`, once.
class SwipeChecker : public engine::Component {
public:
    // The latest pointer position and where the stroke's current count began.
    engine::Vector2 fingerDownPosition;
    engine::Vector2 fingerUpPosition;
    bool detectSwipeOnlyAfterRelease = false;
    float minDistanceForSwipe = 20.0f;
    float speed = 0.0f;
    float posYtarget = 3.0f;
    engine::Hook<> swipeDone;

    static constexpr float kDoneDelay = 1.0f;

protected:
    void OnUpdate() override;

private:
    void DetectSwipe();
    void OnSwipe(SwipeDirection direction);
};

const char* SwipeDirectionName(SwipeDirection direction);
