/*
 * Pointer clicks and Click() in code share one path, which raises onClick after IsInteractable
 * agrees.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    // Starts at the button's own object, so a group beside the button counts as well.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->isActiveAndEnabled() && !g->interactable()) return false;
    return true;
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

}  // namespace engine
