/*
 * Forwards each query to the current scene's InputSystem and holds no state of its own. The device
 * is looked up on every call and may be absent, so each method supplies a neutral answer for that
 * case.
 */
#include "engine/input/input.hpp"

#include "engine/input/input_system.hpp"

namespace engine {

bool Input::ButtonHeld(int button) {
    const InputSystem* in = InputSystem::Current();
    return in && in->ButtonHeld(button);
}

bool Input::ButtonWentDown(int button) {
    const InputSystem* in = InputSystem::Current();
    return in && in->ButtonWentDown(button);
}

bool Input::ButtonWentUp(int button) {
    const InputSystem* in = InputSystem::Current();
    return in && in->ButtonWentUp(button);
}

Vector3 Input::pointerPosition() {
    const InputSystem* in = InputSystem::Current();
    return in ? Vector3(in->pointerPosition().x, in->pointerPosition().y, 0.0f) : Vector3::zero();
}

int Input::touchCount() {
    const InputSystem* in = InputSystem::Current();
    return in ? static_cast<int>(in->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* in = InputSystem::Current();
    // The range check comes before the cast below, which would turn -1 into a huge index.
    if (!in || index < 0 || index >= static_cast<int>(in->touches().size())) return {};
    return in->touches()[static_cast<std::size_t>(index)];
}

bool Input::KeyWentDown(KeyCode key) {
    const InputSystem* in = InputSystem::Current();
    return in && in->KeyWentDown(key);
}

bool Input::IsPressed() {
    // Touches count on their own, so this also works when they don't drive button 0. A finger
    // lifted this frame is still in the list.
    return ButtonHeld(0) || touchCount() > 0;
}

}  // namespace engine
