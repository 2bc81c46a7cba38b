/*
 * Schedules a call by name at switch-on that deactivates the object.
 */
#include "game/screens/auto_disable.hpp"

#include "engine/core/game_object.hpp"

namespace {

// Registration, Invoke and CancelInvoke must all use this same name.
constexpr const char* kOff = "Off";

}  // namespace

AutoDisable::AutoDisable() {
    RegisterOperation(kOff, &AutoDisable::Off);
}

void AutoDisable::Off() {
    gameObject().SetActive(false);
}

void AutoDisable::OnEnabled() {
    CancelInvoke(kOff);
    Invoke(kOff, delay);
}

void AutoDisable::OnDisabled() {
    CancelInvoke(kOff);
}
