#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

// A clickable control. A click (a press and a release on it through the event
// system, or Click() in code) raises onClick while the button is interactable:
// active and enabled, its own interactable flag on, and no enabled canvas group
// above it turned non-interactable. onClick is a Hook: template wiring added
// with AddAuthored runs first and survives RemoveAllListeners; code listeners
// follow in the order they were added.
class Button : public Component, public PointerClickHandler {
public:
    Hook<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsInteractable() const;

    // A click as the player would make it: nothing while not interactable.
    void Click();

    void OnPointerClick(const PointerEventData& e) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
